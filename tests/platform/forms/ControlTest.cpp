#include <gmock/gmock.h>

#include "tests/support/Desktop.h"

namespace kv {
namespace {

using testing::ElementsAre;

class TSwatch : public TGraphicControl {
public:
    TStringDynArray Seen;

protected:
    void Paint() override { Canvas().FillRect(GetClientRect(), GetColor()); }
    void WndProc(TMessage& message) override {
        if (message.Msg == CM_MOUSEENTER) Seen.push_back("enter");
        if (message.Msg == CM_MOUSELEAVE) Seen.push_back("leave");
        TGraphicControl::WndProc(message);
    }
};

using Controls = FormTest;

TEST_F(Controls, AlignmentSharesOutTheParentAndFollowsItsSize) {
    const auto add = [this](TAlign align, TRect bounds) -> TControl& {
        auto& control = Add<TCustomControl>(bounds);
        control.SetAlign(align);
        return control;
    };
    auto& client = add(alClient, {});
    auto& second = add(alTop, {0, 50, 1, 70});
    auto& first = add(alTop, {0, -5, 1, 25});
    auto& bottom = add(alBottom, {0, 0, 1, 40});
    auto& right = add(alRight, {0, 0, 60, 1});

    form->SetClientSize(400, 300);
    EXPECT_EQ(first.BoundsRect(), (TRect{0, 0, 400, 30}));
    EXPECT_EQ(second.BoundsRect(), (TRect{0, 30, 400, 50}));
    EXPECT_EQ(bottom.BoundsRect(), (TRect{0, 260, 400, 300}));
    EXPECT_EQ(right.BoundsRect(), (TRect{340, 50, 400, 260}));
    EXPECT_EQ(client.BoundsRect(), (TRect{0, 50, 340, 260}));
    right.Hide();
    EXPECT_EQ(client.GetWidth(), 400);
}

TEST_F(Controls, AnchorsSurviveAParentThatWasTooSmall) {
    form->SetClientSize(400, 300);
    auto& stretched = Add<TSwatch>({10, 10, 390, 30});
    stretched.SetAnchors({akLeft, akTop, akRight});
    auto& corner = Add<TCustomControl>({350, 270, 390, 290});
    corner.SetAnchors({akRight, akBottom});

    form->SetClientSize(5, 5);
    form->SetClientSize(500, 400);
    EXPECT_EQ(stretched.BoundsRect(), (TRect{10, 10, 490, 30}));
    EXPECT_EQ(corner.BoundsRect(), (TRect{450, 370, 490, 390}));
}

TEST_F(Controls, ColourAndFontFollowTheParentUntilTheyAreSet) {
    auto& follower = Add<TSwatch>({});
    auto& loner = Add<TSwatch>({});
    loner.SetColor(clRed);
    loner.Font().SetHeight(-20);
    form->SetColor(clBlue);
    form->Font().SetHeight(-15);
    EXPECT_EQ(follower.GetColor(), clBlue);
    EXPECT_EQ(follower.Font().GetHeight(), -15);
    EXPECT_EQ(loner.GetColor(), clRed);
    EXPECT_EQ(loner.Font().GetHeight(), -20);
}

TEST_F(Controls, LaterChildrenPaintInFrontWithOrWithoutABuffer) {
    Add<TSwatch>({10, 10, 50, 50}).SetColor(clRed);
    Add<TSwatch>({30, 30, 70, 70}).SetColor(clBlue);
    Add<TCustomControl>({100, 10, 150, 50}).SetColor(clRed);
    Add<TCustomControl>({130, 30, 170, 70}).SetColor(clBlue);
    for (const bool buffered : {false, true}) {
        form->DoubleBuffered = buffered;
        form->Invalidate();
        for (const auto& [at, color] : std::vector<std::pair<TPoint, TColor>>{{{9, 9}, clWhite},
                                                                              {{10, 10}, clRed},
                                                                              {{40, 40}, clBlue},
                                                                              {{110, 20}, clRed},
                                                                              {{140, 40}, clBlue}})
            EXPECT_EQ(PixelAt(*form, at), color) << at.X << " buffered " << buffered;
    }
}

TEST_F(Controls, AWindowlessControlHasTheMouseFromPressToRelease) {
    auto& swatch = Add<TSwatch>({20, 20, 60, 60});
    swatch.OnClick = [&](TObject*) { swatch.Seen.push_back("click"); };
    swatch.OnDblClick = [&](TObject*) { swatch.Seen.push_back("double"); };
    swatch.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, TPoint at) {
        swatch.Seen.push_back(std::to_string(at.X));
    };

    DoubleClick(swatch);
    PressMouse();
    MoveMouse(swatch, TPoint{-10, 5});
    ReleaseMouse();
    EXPECT_THAT(swatch.Seen, ElementsAre("enter", "click", "20", "double", "20", "leave", "-10"));
}

TEST_F(Controls, ThePointerMayLeaveForAnotherProgram) {
    auto& swatch = Add<TSwatch>({0, 0, 60, 60});
    MoveMouse(swatch);
    MoveMouseOnScreen({5, 5});
    WaitUntil([&] { return swatch.Seen.size() == 2; });
    EXPECT_THAT(swatch.Seen, ElementsAre("enter", "leave"));
}

TEST_F(Controls, AHandlerMayThrowOrFreeItsControl) {
    auto& failing = Add<TCustomControl>({20, 20, 60, 60});
    failing.OnClick = [](TObject*) { throw Exception{"坏了"}; };
    Click(failing);
    Click(failing);
    EXPECT_THAT(TakeErrors(), ElementsAre("坏了", "坏了"));

    const Weak<TControl> freed = &Add<TCustomControl>({100, 20, 160, 60});
    freed->OnClick = [](TObject* sender) { sender->Free(); };
    Click(*freed);
    EXPECT_FALSE(freed);
}

}  // namespace
}  // namespace kv
