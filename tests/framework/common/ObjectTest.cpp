#include <gmock/gmock.h>

#include "framework/common/Kelvora_Common_Invokable.h"
#include "framework/services/f_Kelvora_QN_Common_Interface.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Component.h"

namespace kv {
namespace {

struct TBoth : KVImplements<TKVInterfacedObject, IQNInterface, IQNInvokableInterface> {
    KV_DESCRIBED
};

const TClassInfo TBoth::Info = Describe<TBoth, TKVInterfacedObject>("TBoth", "Test");

TEST(KVObject, AnswersTheSameThroughEveryInterface) {
    const auto object = MakeRef<TBoth>();
    object->Version = "2.0";
    const std::vector<Ref<IKVInterface>> faces{Supports<IKVInterface>(object), Supports<IQNInterface>(object),
                                               Supports<IKVInvokableInterface>(object)};
    for (const auto& face : faces) {
        EXPECT_EQ(face->GetVersion(), "2.0");
        EXPECT_EQ(face->GetRefCount(), 4);
        EXPECT_EQ(face->GetClassName(), "TBoth");
        EXPECT_EQ(face->GetObject(), object.Get());
    }
}

TEST(KVObject, CanBeAComponentThatOnlyItsOwnerFrees) {
    struct TFirst : KVImplements<TComponent, IQNInterface> {};
    const auto owner = Make<TComponent>();
    auto* const component = owner->Create<KVImplements<TFirst, IQNInvokableInterface>>();
    {
        const std::vector<Ref<IKVInterface>> faces{Supports<IQNInterface>(component),
                                                   Supports<IQNInvokableInterface>(component)};
        for (const auto& face : faces) {
            EXPECT_EQ(face->GetVersion(), "1.0.0.0");
            EXPECT_EQ(face->GetRefCount(), 0) << "references do not count";
            EXPECT_EQ(face->GetClassName(), "TComponent");
            EXPECT_EQ(face->GetObject(), component);
        }
    }
    EXPECT_THAT(owner->Components(), testing::ElementsAre(component));
}

struct TScripted : TKVInvokableObject {
    KV_DESCRIBED
};

const TClassInfo TScripted::Info = Describe<TScripted, TKVInvokableObject>("TScripted", "Scripts");

TEST(KVObject, DescribesItselfByName) {
    const auto object = Make<TScripted>();
    const auto call = [&](StringView name) { return VariantToString(InvokeMethod(*object, name)); };
    EXPECT_EQ(call("GetClassPath"), "TObject>TKVObject>TKVInvokableObject>TScripted");
    EXPECT_EQ(call("UnitName"), "Scripts");
    EXPECT_EQ(call("getversion"), "1.0.0.0");
}

TEST(KVException, FormatsItsMessage) {
    const auto error = KVException::CreateFmt(7, "%s：%d", {"行", 3});
    EXPECT_EQ(error.Message(), "行：3");
    EXPECT_EQ(error.Code, 7);
}

}  // namespace
}  // namespace kv
