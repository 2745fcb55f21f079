/*
 * Checks object lifetime, interfaces, class descriptions, component ownership and collections. The
 * fixture compares the number of live objects before and after a test, so a leak fails even where
 * nothing else is expected. TPart is the common subject: its description lets properties and
 * methods be reached by name, and it writes what happens to it into a shared list. The ownership
 * tests read the order of loading, notification and freeing from that list.
 */
#include <gmock/gmock.h>

#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct IShape : IInterface {
    KV_INTERFACE(IShape, IInterface, "{6B1D2C3E-0001-4A5B-8C6D-7E8F9A0B1C2D}");
};

struct ISquare : IShape {
    KV_INTERFACE(ISquare, IShape, "{6B1D2C3E-0002-4A5B-8C6D-7E8F9A0B1C2D}");
};

// Naming ISquare is enough to offer IShape as well, since ISquare derives from it.
struct TSquare : Implements<TInterfacedObject, ISquare> {};

/// No test may leave an object behind.
class Objects : public testing::Test {
protected:
    // Counts relative to the start of the test, so objects that live for the whole program do not
    // matter.
    int Alive() const { return TObject::LiveCount() - before_; }
    // Runs when the locals of the test body are already gone, so what they owned must have been
    // freed by then.
    void TearDown() override { EXPECT_EQ(Alive(), 0); }

private:
    // Set while the fixture is built, before the test body can make an object.
    int before_ = TObject::LiveCount();
};

TEST(Guid, IsReadFromRegistryForm) {
    // The second group, 0002, becomes the number 2, and the last two groups become the eight
    // single bytes.
    EXPECT_EQ(ISquare::InterfaceId,
              (GUID{0x6B1D2C3E, 2, 0x4A5B, {0x8C, 0x6D, 0x7E, 0x8F, 0x9A, 0x0B, 0x1C, 0x2D}}));
}

TEST_F(Objects, OfferTheirInterfacesAndGoWithTheLastReference) {
    Ref<ISquare> square = MakeRef<TSquare>();
    Ref<IShape> shape = Supports<IShape>(square);
    // Asked for IInterface, both references must give the same pointer; this is how two interfaces
    // are known to belong to one object.
    EXPECT_EQ(Supports<IInterface>(shape), Supports<IInterface>(square));
    // The object lives on through the other reference, even though that one has a different
    // interface type.
    square = nullptr;
    EXPECT_EQ(Alive(), 1);
    shape = nullptr;
    EXPECT_EQ(Alive(), 0);
    // Calling through an empty reference throws instead of reading a null pointer.
    EXPECT_THROW(shape->_AddRef(), EInvalidOperation);

    const auto plain = MakeRef<TInterfacedObject>();
    EXPECT_FALSE(Supports<IShape>(plain));
    // Supports answers a missing interface with an empty reference, InterfaceCast with an
    // exception.
    EXPECT_THROW(InterfaceCast<IShape>(plain), EInvalidCast);
}

TEST_F(Objects, SurviveReferencesTakenWhileTheyComeAndGo) {
    struct TFidget : TSquare {
        // This temporary raises the count and drops it again at once. Construction must not take
        // that for the last release and free the object.
        void AfterConstruction() override { Ref<ISquare>{this}; }
        void BeforeDestruction() override {
            // The same happens during destruction, where it must not start a second one. The
            // exception after it must not get out either.
            Ref<ISquare>{this};
            throw Exception{"swallowed"};
        }
    };
    // Released from its owner, the object has no reference yet and stays alive with a count of 0.
    TFidget* const object = Make<TFidget>().release();
    EXPECT_EQ(object->RefCount(), 0);
    EXPECT_EQ(Alive(), 1);
    // The temporary is the first and last counted reference, so the object is freed at the end of
    // this statement.
    Ref<ISquare>{object};
}

struct TPart : TComponent {
    KV_DESCRIBED

    int Area(int width, double height) const { return static_cast<int>(width * height); }
    void Loaded() override {
        TComponent::Loaded();
        Note("loaded");
    }
    void Notification(TComponent& removed) override { Note("lost " + removed.GetName()); }
    void BeforeDestruction() override {
        Note("freed");
        TComponent::BeforeDestruction();
    }
    void Note(const String& event) { Events.push_back(GetName() + ' ' + event); }

    // Shared by all parts so that it outlives them. A test that reads it has to clear it first.
    static inline TStringDynArray Events;
    bool Flag = false;
    Ref<IShape> Shape;
    TPart* Peer = nullptr;
};

// A property with a getter and no setter, such as Loading, can be read but not assigned by name.
const TClassInfo TPart::Info = Describe<TPart, TComponent>("TPart", "Test")
                                   .Property("Flag", &TPart::Flag)
                                   .Property("Shape", &TPart::Shape)
                                   .Property("Peer", &TPart::Peer)
                                   .Property("Name", &TPart::GetName, &TPart::SetName)
                                   .Property("Loading", &TPart::IsLoading)
                                   .Method("Area", &TPart::Area);

TEST_F(Objects, AreMadeAndDrivenByName) {
    const Owned<TObject> object{CreateObject(&TPart::Info)};
    auto& part = dynamic_cast<TPart&>(*object);
    const Ref<ISquare> square = MakeRef<TSquare>();
    // Names are found without regard to case, and values are converted to the type of the
    // property: "true" to a flag, and below 1.5 to the text "1.5".
    SetPropValue(part, "FLAG", String{"true"});
    SetPropValue(part, "Name", 1.5);
    SetPropValue(part, "Shape", ToVariant(square));
    SetPropValue(part, "Peer", object.get());
    EXPECT_TRUE(part.Flag);
    EXPECT_EQ(VariantToString(part.ClassType().FindProperty("name")->Get(part)), "1.5");
    EXPECT_EQ(part.Shape.Get(), square.Get());
    EXPECT_EQ(part.Peer, &part);
    // The text "4" becomes the int parameter, so the area is 4 * 2.5 = 10.
    EXPECT_EQ(VariantToInt(InvokeMethod(part, "Area", std::array<TVariant, 2>{String{"4"}, 2.5})), 10);
}

TEST_F(Objects, RefuseWhatDoesNotFitTheirDescription) {
    const auto part = Make<TPart>();
    EXPECT_THROW(SetPropValue(*part, "Missing", 1), EInvalidOperation);
    EXPECT_THROW(SetPropValue(*part, "Loading", true), EInvalidOperation);
    EXPECT_THROW(SetPropValue(*part, "Shape", 1), EConvertError);
    // The value is an interface, so converting it is no problem, but its object has no IShape.
    // Hence the different exception from the line above.
    EXPECT_THROW(SetPropValue(*part, "Shape", ToVariant(Ref<IInterface>{MakeRef<TInterfacedObject>()})),
                 EInvalidCast);
    EXPECT_THROW(SetPropValue(*part, "Peer", Make<TObject>().get()), EConvertError);
    EXPECT_THROW(InvokeMethod(*part, "Area"), EConvertError);
    // 1e10 does not fit the int parameter and is refused rather than cut down.
    EXPECT_THROW(InvokeMethod(*part, "Area", std::array<TVariant, 2>{1e10, 1}), EConvertError);
    EXPECT_THROW(CreateComponent(&TObject::Info, nullptr), EInvalidOperation);
}

TEST_F(Objects, AreLoadedAndFreedWithTheirOwner) {
    TPart::Events.clear();
    auto owner = Make<TPart>();
    owner->SetName("owner");
    // Loaded is held back until the function given to Load returns. Then the children are told in
    // the order they were made, and the owner last.
    owner->Load([&] {
        for (const char* name : {"a", "b", "c"}) owner->Create<TPart>()->SetName(name);
        EXPECT_TRUE(owner->Components()[0]->IsLoading());
    });
    const auto parts = owner->Components();
    const Weak<TComponent> first = parts[0], second = parts[1];
    // The two parts ask to hear of each other's end. Part c does not ask, so the list has no "c
    // lost b".
    parts[1]->FreeNotification(*parts[0]);
    parts[0]->FreeNotification(*parts[1]);
    parts[1]->Free();
    EXPECT_TRUE(first && !second);
    // The owner notes its own end first and then frees its remaining parts, the newest first.
    owner.reset();
    EXPECT_FALSE(first);
    EXPECT_THAT(TPart::Events, ElementsAre("a loaded", "b loaded", "c loaded", "owner loaded", "b freed",
                                           "a lost b", "owner freed", "c freed", "a freed"));
}

TEST_F(Objects, LeaveTheirOwnerWhenConstructionFails) {
    struct TBroken : TComponent {
        // Throws after the component has been given to its owner, so Create must take it out
        // again, or the owner would keep a pointer to a dead object.
        void AfterConstruction() override { throw Exception{"broken"}; }
    };
    const auto owner = Make<TComponent>();
    EXPECT_THROW(owner->Create<TBroken>(), Exception);
    EXPECT_TRUE(owner->Components().empty());
}

TEST_F(Objects, MayFreeASiblingWhenTheyAreLoaded) {
    struct TRival : TComponent {
        // Frees the last sibling while the owner is still telling its components that they are
        // loaded. That sibling has not had its turn, so it must be skipped: the list has "a freed"
        // and no "a loaded".
        void Loaded() override { Owner()->Components().back()->Free(); }
    };
    TPart::Events.clear();
    const auto owner = Make<TComponent>();
    owner->Load([&] {
        owner->Create<TRival>();
        owner->Create<TPart>()->SetName("a");
    });
    EXPECT_THAT(TPart::Events, ElementsAre("a freed"));
}

TEST_F(Objects, InACollectionGiveOneUpdateForABatch) {
    struct TItems : TCollectionOf<TCollectionItem> {
        void Update(TCollectionItem* /*item*/) override { ++Updates; }
        int Updates = 0;
    };
    const auto items = Make<TItems>();
    {
        // While this scope lives the updates are held back. Its end gives a single one for two
        // additions and a deletion.
        const auto update = UpdateScope(*items);
        items->Add();
        items->Add();
        items->Delete(0);
    }
    EXPECT_EQ(items->Updates, 1);
    // The first two items had the IDs 0 and 1. The new one gets 2 although it stands at index 1,
    // because an ID is not used again after a deletion.
    const TCollectionItem& last = items->Add();
    EXPECT_THAT((std::array{last.ID(), last.Index(), items->Updates}), ElementsAre(2, 1, 2));
    EXPECT_THROW(items->Delete(2), EListError);
}

}  // namespace
}  // namespace kv
