#include "controls/panels/XPTillerSclBar.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

constexpr TRect kNone = TScrollBarLayout::kNoRect;
/// A delay that no test outlasts.
constexpr int kNever = 3'600'000;
/// The middle of each arrow, along the fixture's bar of 121 pixels.
constexpr int kFirstArrow = 5, kSecondArrow = 116;

TEST(ScrollBarLayout, PlacesTheThumb) {
    const struct {
        TScrollRange Range;
        TExtent Thumb;
    } cases[] = {
        {{0, 100, 0, 0}, {10, 30}},   {{0, 100, 50, 0}, {50, 70}},     {{0, 100, 100, 0}, {91, 111}},
        {{0, 199, 0, 100}, {10, 60}}, {{0, 199, 100, 100}, {61, 111}}, {{0, 199, 199, 100}, {61, 111}},
        {{0, 9999, 0, 10}, {10, 30}}, {{-50, 50, 0, 0}, {50, 70}},     {{-100, 0, 0, 0}, {91, 111}},
        {{0, 9, 0, 10}, {10, 10}},
    };
    for (const auto& [range, thumb] : cases) {
        for (const TAxis axis : kBothAxes) {
            const TScrollBarLayout layout{axis, axis.With(TSize{10, 10}, 121), 10, range, true};
            EXPECT_EQ(layout.PartRect(spThumb), axis.With(TRect{0, 0, 10, 10}, thumb))
                << range.Min << ".." << range.Max << " at " << range.Position;
        }
    }
}

TEST(ScrollBarLayout, LeavesOutWhatDoesNotFit) {
    TScrollBarLayout noThumb{kVertical, {10, 40}, 10, {}, true};
    EXPECT_EQ(noThumb.PartRect(spThumb), kNone);
    EXPECT_EQ(noThumb.PartRect(spAfterThumb), (TRect{0, 10, 10, 30}));
    // The thumb would fill the track, which leaves it no way to go.
    EXPECT_EQ(noThumb.MoveThumb(25, {0, 100, 7, 0}), 7);

    const TScrollBarLayout noTrack{kVertical, {10, 15}, 10, {}, true};
    EXPECT_EQ(noTrack.PartRect(spAfterThumb), kNone);
    EXPECT_EQ(noTrack.PartAt({5, 6}), spFirstButton);
    EXPECT_EQ(noTrack.PartAt({5, 7}), spSecondButton);
}

class ScrollBar : public FormTest {
protected:
    using Scroll = std::tuple<bool, TScrollCode, TScrollMode, int>;

    ScrollBar() {
        bar.WaitInterval = kNever;
        bar.OnChange = [this](TObject*) { ++changes; };
        bar.OnLastChange = [this](TObject*) { ++releases; };
        bar.OnScroll = [this](TObject*, auto... scroll) { scrolls.emplace_back(scroll...); };
        MoveMouse(*form);
    }

    void PressAt(int y) {
        MoveMouse(bar, TPoint{5, y});
        PressMouse();
    }
    bool Repeating() const { return !bar.Components().empty(); }
    int Lightness(int y) { return RedOf(PixelAt(bar, {5, y})); }

    TXPTillerScrollBar& bar = Add<TXPTillerScrollBar>(Bounds(30, 30, 10, 121));
    std::vector<Scroll> scrolls;
    int changes = 0;
    int releases = 0;
};

TEST_F(ScrollBar, KeepsThePositionInTheRange) {
    bar.SetParams(0, 99, 500, 20);
    EXPECT_EQ(bar.GetPosition(), 80);
    EXPECT_EQ(changes, 0);
    bar.SetPosition(500);
    EXPECT_EQ(bar.GetPosition(), 99);
    bar.SetMax(59);
    EXPECT_EQ(bar.GetPosition(), 40);
    bar.SetMin(45);
    EXPECT_EQ(bar.GetPosition(), 45);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ScrollBar, HidesItselfWhileOnePageHoldsAll) {
    bar.SetAutoHide(true);
    bar.SetPageSize(101);
    EXPECT_FALSE(bar.GetEnabled() || bar.GetVisible());
    bar.SetMax(101);
    EXPECT_TRUE(bar.GetEnabled() && bar.GetVisible());
}

TEST_F(ScrollBar, TurnsWithItsKindExceptInALayout) {
    bar.SetKind(sbHorizontal);
    EXPECT_EQ(bar.BoundsRect(), Bounds(30, 30, 121, 10));
    Click(bar, TPoint{kSecondArrow, 5});
    EXPECT_EQ(bar.GetPosition(), 1);
    bar.Load([this] { bar.SetKind(sbVertical); });
    EXPECT_EQ(bar.GetWidth(), 121);
}

TEST_F(ScrollBar, ReportsEachClick) {
    for (const int y : {kFirstArrow, kSecondArrow, 100, 100, kFirstArrow, 12}) Click(bar, TPoint{5, y});
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{true, scSmall, smAdd, 1},
                                            {true, scLarge, smAdd, 8},
                                            {true, scLarge, smAdd, 8},
                                            {true, scSmall, smDec, 1},
                                            {true, scLarge, smDec, 8}}));
    EXPECT_EQ(bar.GetPosition(), 8);
    EXPECT_EQ(releases, 6);
}

TEST_F(ScrollBar, RepeatsAHeldArrowWhileThePointerIsOnIt) {
    PressAt(kSecondArrow);
    EXPECT_EQ(bar.GetPosition(), 1);
    MoveMouse(*form);
    EXPECT_FALSE(Repeating());
    // Coming back does not wait for the long first delay.
    MoveMouse(bar, TPoint{5, kSecondArrow});
    WaitUntil([this] { return bar.GetPosition() >= 3; });
    ReleaseMouse();
    EXPECT_FALSE(Repeating());
    EXPECT_EQ(scrolls.at(1), Scroll(false, scSmall, smAdd, 1));
}

TEST_F(ScrollBar, PagesUntilTheThumbIsUnderThePointer) {
    bar.WaitInterval = 1;
    PressAt(70);
    WaitUntil([this] { return !Repeating(); });
    EXPECT_EQ(bar.GetPosition(), 56);
    ReleaseMouse();
}

TEST_F(ScrollBar, FollowsADraggedThumbBeyondItsBounds) {
    bar.SetParams(0, 199, 0, 100);
    PressAt(20);
    MoveMouse(bar, TPoint{60, 45});
    MoveMouse(bar, TPoint{60, 300});
    MoveMouse(bar, TPoint{60, -20});
    ReleaseMouse();
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{true, scTrackMove, smAdd, 49},
                                            {false, scTrackMove, smAdd, 51},
                                            {false, scTrackMove, smDec, 100}}));
    EXPECT_EQ(releases, 1);
}

TEST_F(ScrollBar, IgnoresATrackWithoutAThumb) {
    bar.SetHeight(40);
    Click(bar);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollBar, EndsAPressWhenAHandlerDisablesOrFreesIt) {
    bar.OnChange = [this](TObject*) { bar.SetEnabled(false); };
    PressAt(kSecondArrow);
    EXPECT_FALSE(Repeating());
    ReleaseMouse();

    bar.SetEnabled(true);
    bar.OnChange = [](TObject* sender) { sender->Free(); };
    Click(bar, TPoint{5, kSecondArrow});
    EXPECT_TRUE(form->Controls().empty());
}

TEST_F(ScrollBar, BlendsItsSkinOverTheParent) {
    form->SetColor(clRed);
    EXPECT_EQ(PixelAt(bar, {0, 80}), clRed);
    const int track = Lightness(80), thumb = Lightness(20);
    EXPECT_LT(track, 255);
    EXPECT_LT(thumb, track);
    MoveMouse(bar, TPoint{5, 20});
    EXPECT_LT(Lightness(20), thumb);
    bar.SetEnabled(false);
    EXPECT_EQ(Lightness(20), track);
}

TEST_F(ScrollBar, LetsItsOwnerDrawEachPart) {
    std::vector<TButtonState> states;
    bar.OwnerDraw = true;
    bar.OnDrawControl = [&](TCanvas& canvas, auto, TDrawScrollBar type, const TRect& rect, auto state, bool) {
        if (type == dsBackground) states.clear();
        if (type == dsTrack) canvas.FillRect(rect, clBlue);
        states.push_back(state);
    };
    PressAt(20);
    EXPECT_EQ(PixelAt(bar, {5, 20}), clBlue);
    EXPECT_EQ(PixelAt(bar, {5, 80}), clWhite);
    EXPECT_EQ(states,
              (std::vector{bsExclusive, bsDown, bsDown, bsExclusive, bsExclusive, bsExclusive, bsExclusive}));
    ReleaseMouse();
    bar.OwnerDraw = false;
}

}  // namespace
}  // namespace kv
