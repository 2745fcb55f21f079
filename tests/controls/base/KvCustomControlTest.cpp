#include "controls/base/KvCustomControl.h"

#include "controls/base/KvGraphicControl.h"
#include "platform/forms/Panel.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

template <class Base>
class TSkinned : public Base {
public:
    TIntegerDynArray Skins;

protected:
    void ApplySkin(int skinIndex) override { Skins.push_back(skinIndex); }
};

template <class Base>
class FamilyControl : public FormTest {
protected:
    TSkinned<Base>& control = Add<TSkinned<Base>>({10, 20, 110, 70});
};

using Bases = testing::Types<TKvCustomControl, TKvGraphicControl>;
TYPED_TEST_SUITE(FamilyControl, Bases);

TYPED_TEST(FamilyControl, AppliesBufferedBoundsOnceAtTheOutermostEnd) {
    auto& control = this->control;
    int resizes = 0;
    control.OnResize = [&](TObject*) { ++resizes; };
    control.EndUpdateBounds();  // a surplus one must not be owed later
    control.BeginUpdateBounds();
    control.BeginUpdateBounds();
    control.SetLeft(5);
    control.SetWidth(40);
    control.SetHeight(30);
    control.SetBounds(5, 20, 40, 30);
    control.EndUpdateBounds();
    EXPECT_EQ(control.GetWidth(), 40);
    EXPECT_EQ(control.BoundsRect(), Bounds(10, 20, 100, 50));
    control.EndUpdateBounds();
    EXPECT_EQ(control.BoundsRect(), Bounds(5, 20, 40, 30));
    EXPECT_EQ(resizes, 1);

    control.BeginUpdateBounds();
    control.SetTop(99);
    control.CancelUpdateBounds();
    EXPECT_EQ(control.GetTop(), 20);
}

TYPED_TEST(FamilyControl, CountsMarginsOnlyOnAParent) {
    auto& control = this->control;
    control.Margins().SetSides(1, 2, 3, 4);
    EXPECT_EQ(OuterBounds(control), (TRect{9, 18, 113, 74}));
    EXPECT_EQ(control.Margins().GetControlBound(2), 104);
    EXPECT_EQ(control.Margins().GetControlBound(4), 0);
    control.Margins().SetControlBounds({0, 0, 50, 50});
    EXPECT_EQ(control.BoundsRect(), (TRect{1, 2, 47, 46}));

    control.SetParent(nullptr);
    control.Margins().SetControlBounds({0, 0, 50, 50});
    EXPECT_EQ(control.BoundsRect(), (TRect{0, 0, 50, 50}));
    EXPECT_EQ(OuterBounds(control), control.BoundsRect());
}

TYPED_TEST(FamilyControl, TakesTheSkinsOfItsOwnGroup) {
    const auto skinnable = Supports<ISkinControl>(&this->control);
    skinnable->ChangeSkin(3, L"defskingroup");
    skinnable->ChangeSkin(4, L"工具栏");
    this->control.SetSkinGroup("工具栏");
    skinnable->ChangeSkin(5, L"工具栏");
    EXPECT_EQ(this->control.Skins, (TIntegerDynArray{3, 5}));
}

TYPED_TEST(FamilyControl, KeepsTheAnswerOfAHandlerThatIsDone) {
    for (const auto& [answer, done, found] :
         {std::tuple{0, true, false}, {1, true, true}, {0, false, true}}) {
        this->control.OnHitTest = [answer, done](TMessage& message, bool& handled) {
            message.Result = answer;
            handled = done;
        };
        EXPECT_EQ(this->form->ControlAtPos({60, 30}, false, true) == &this->control, found)
            << answer << (done ? " done" : "");
    }
    // The point is in the control's own coordinates.
    this->control.OnHitTest = [](TMessage& message, bool& done) {
        message.Result = 0;
        done = message.Pos().X < 50;
    };
    EXPECT_EQ(this->form->ControlAtPos({59, 30}, false, true), nullptr);
    EXPECT_EQ(this->form->ControlAtPos({60, 30}, false, true), &this->control);
}

TYPED_TEST(FamilyControl, BuffersItsParentButAFormOnlyWhenWindowless) {
    EXPECT_EQ(this->form->DoubleBuffered, (std::same_as<TypeParam, TKvGraphicControl>));
    auto& panel = this->template Add<TPanel>({0, 0, 50, 50});
    this->control.SetParent(&panel);
    EXPECT_TRUE(panel.DoubleBuffered);
}

class MarginLayout : public FormTest {
protected:
    MarginLayout() {
        box.SetAlignWithMargins(true);
        box.Handle();
    }

    template <class Control = TKvGraphicControl>
    Control& Aligned(TAlign align, TRect bounds = {0, 0, 20, 10}) {
        auto& control = Add<Control>(bounds, &box);
        control.SetAlign(align);
        return control;
    }

    TKvCustomControl& box = Add<TKvCustomControl>({0, 0, 200, 100});
};

TEST_F(MarginLayout, KeepsPaddingAndMarginsFree) {
    auto& client = Aligned(alClient);
    auto& top = Aligned<TKvCustomControl>(alTop);
    auto& bottom = Aligned<TPanel>(alBottom);
    auto& left = Aligned(alLeft);
    auto& right = Aligned(alRight);
    box.Padding().SetSides(5, 1, 5, 1);
    top.Margins().SetSides(1, 2, 3, 4);
    right.Margins().SetLeft(7);
    EXPECT_EQ(top.BoundsRect(), (TRect{6, 3, 192, 13}));
    EXPECT_EQ(bottom.BoundsRect(), (TRect{5, 89, 195, 99}));
    EXPECT_EQ(left.BoundsRect(), (TRect{5, 17, 25, 89}));
    EXPECT_EQ(right.BoundsRect(), (TRect{175, 17, 195, 89}));
    EXPECT_EQ(client.BoundsRect(), (TRect{25, 17, 168, 89}));

    top.Hide();
    EXPECT_EQ(client.GetTop(), 1);
    box.SetAlignWithMargins(false);
    EXPECT_EQ(client.BoundsRect(), (TRect{25, 1, 175, 89}));
}

TEST_F(MarginLayout, StacksByPositionThenByOrder) {
    box.DisableAlign();
    auto& last = Aligned(alTop, {0, 50, 20, 60});
    auto& first = Aligned(alTop);
    auto& second = Aligned(alTop);
    box.EnableAlign();
    EXPECT_EQ((std::array{first.GetTop(), second.GetTop(), last.GetTop()}), (std::array{0, 10, 20}));
}

TEST_F(MarginLayout, AnchorsFollowEachResizeOnce) {
    box.Padding().SetSides(5, 0, 5, 0);
    auto& stretched = Aligned(alNone, {10, 10, 190, 20});
    auto& corner = Aligned<TPanel>(alNone, {170, 80, 190, 90});
    auto& centred = Aligned(alNone, {85, 45, 105, 55});
    stretched.SetAnchors({akLeft, akTop, akRight});
    corner.SetAnchors({akRight, akBottom});
    centred.SetAnchors({});
    centred.UpdateAnchorRules();
    EXPECT_EQ(centred.AnchorRules().ParentSize, (TSize{190, 100}));

    for (const int width : {233, 57, 311, 390}) box.SetBounds(0, 0, width, 200);
    box.Realign();
    EXPECT_EQ(stretched.BoundsRect(), (TRect{10, 10, 380, 20}));
    EXPECT_EQ(corner.BoundsRect(), (TRect{360, 180, 380, 190}));
    EXPECT_EQ(centred.BoundsRect(), (TRect{180, 95, 200, 105}));
}

TEST_F(MarginLayout, ShrinksNoFurtherThanItsChildrenAllow) {
    box.Padding().SetSides(5, 0, 5, 0);
    Aligned(alLeft);
    auto& client = Aligned(alClient);
    client.Margins().SetRight(4);
    client.SetConstraints({.MinWidth = 60});
    auto& tall = Aligned(alNone, {0, 10, 10, 90});
    tall.SetAnchors({akLeft, akTop, akBottom});
    tall.SetConstraints({.MinHeight = 30});

    box.SetBounds(0, 0, 20, 20);
    EXPECT_EQ(box.BoundsRect().Size(), (TSize{10 + 20 + 60 + 4, 10 + 30 + 10}));
}

TEST_F(MarginLayout, ScrollsItsChildrenWhetherShownOrNot) {
    auto& windowed = Aligned<TPanel>(alNone);
    auto& windowless = Aligned(alNone);
    windowed.Handle();
    form->Hide();
    box.ScrollBy(3, 4);
    ShowAndWait(*form);
    box.ScrollBy(10, -20);
    EXPECT_EQ(windowed.BoundsRect(), Bounds(13, -16, 20, 10));
    EXPECT_EQ(windowless.BoundsRect(), windowed.BoundsRect());
}

}  // namespace
}  // namespace kv
