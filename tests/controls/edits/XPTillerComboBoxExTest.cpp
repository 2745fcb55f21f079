/*
 * Tests a flat combo box as its users and its owner see it: contents, typing, the dropped list,
 * focus, layout and painting. The combo sits on a page that can be taken off the form, which
 * destroys and recreates its window without touching the object. Events go into one string, where
 * a change also carries the text at that moment, so the tests see both how often and when a
 * handler ran. Many tests loop over the styles, because an editable combo and a plain list take
 * input in different ways but have to report it alike. Time comes from a replaced clock, which
 * lets a test pass a typing pause without waiting.
 */
#include "controls/edits/XPTillerComboBoxEx.h"

#include "platform/forms/HintWindow.h"
#include "platform/forms/Panel.h"
#include "platform/rtl/Scope.h"
#include "tests/controls/edits/EditFixtures.h"

namespace kv {
namespace {

constexpr TColor kButton = 0x00FFFF, kOuter = 0xFF00FF;
constexpr TRect kBounds = Bounds(20, 20, 160, 28);
/// More than the half second after which a list starts a new search.
constexpr TDateTime kLongerThanATypingPause = 0.6 / 86'400;
const TStringDynArray kItems{"免税", "Exempt", "不征税", "Export", "普通零税率"};

class ComboBox : public EventsTest {
protected:
    ComboBox() {
        combo.Items().Assign(kItems);
        combo.OnClick = Note("click");
        combo.OnChange = [this](TObject*) { events += "change:" + combo.GetText() + " "; };
        form->OnEscape = Note("escape");
        other.SetFocus();
    }

    static TRect OnScreen(HWND window) {
        TRect rect;
        GetWindowRect(window, rect.Native());
        return rect;
    }

    void Open() {
        // Eight pixels from the right edge is on the drop button, which the click needs in the
        // editable styles.
        Click(combo, TPoint{combo.GetWidth() - 8, 10});
        ASSERT_TRUE(combo.GetDroppedDown());
    }

    void PointAt(int line) {
        // The list is a window of its own, so the pointer is placed in screen coordinates. The 8
        // is half of a 16 high row.
        MoveMouseOnScreen(OnScreen(combo.Parts().hwndList).TopLeft() +
                          TPoint{30, line * combo.GetItemHeight() + 8});
    }

    /// The free rows above the text less those below it.
    int OffCentre() {
        // With no dark pixel, first stays at the height and last at 0, which the check below
        // reports. For a height of 28 and ink in rows 8 to 19 the result is 8 - (28 - 1 - 19) = 0.
        int first = combo.GetHeight(), last = 0;
        for (int y = 2; y < combo.GetHeight() - 2; ++y)
            for (int x = 3; x < 30; ++x)
                if (GreenOf(PixelAt(combo, {x, y})) < 128) first = std::min(first, y), last = y;
        EXPECT_LT(first, last);
        return first - (combo.GetHeight() - 1 - last);
    }

    // The tests find other next in the tab order after the combo.
    TPanel& page = Add<TPanel>(Bounds(0, 0, 300, 100));
    TXPTillerComboBoxEx& combo = Add<TXPTillerComboBoxEx>(kBounds, &page);
    TKvCustomComboBox& other = Add<TKvCustomComboBox>(Bounds(400, 20, 130, 25));
    TDateTime now = 45000;
    // Declared after `now`, which its function reads; the scoped value puts the former clock back
    // at the end of the test.
    const ScopedValue<std::function<TDateTime()>> clock{Clock, [this] { return now; }};
};

TEST_F(ComboBox, KeepsItsContentsWithAndWithoutAWindow) {
    for (const TComboBoxStyle style : {csDropDown, csSimple, csDropDownList, csOwnerDrawFixed}) {
        SCOPED_TRACE(style);
        combo.SetStyle(style);
        combo.Items().Assign(kItems);
        combo.Items().PutObject(2, &other);
        combo.SetItemIndex(2);
        // Taking the page off the form destroys the combo's window, so from here on the object has
        // to answer from its own copy.
        page.SetParent(nullptr);
        ASSERT_FALSE(combo.HandleAllocated());
        EXPECT_EQ(combo.GetText(), "不征税");
        combo.Items().Insert(0, "首项");
        // The selection follows its item: the insertion in front moves it from 2 to 3, even
        // without a window.
        EXPECT_EQ(combo.GetItemIndex(), 3);

        page.SetParent(form.get());
        // The new window must receive everything that changed in between: five items plus one, the
        // selection, the text and the object.
        EXPECT_EQ(combo.Send(CB_GETCOUNT), 6);
        EXPECT_EQ(combo.GetItemIndex(), 3);
        EXPECT_EQ(WindowText(combo.Handle()), "不征税");
        EXPECT_EQ(combo.Items().GetObject(3), &other);
    }
    combo.SetStyle(csDropDown);
    combo.SetText("自己写的");
    page.SetParent(nullptr);
    page.SetParent(form.get());
    combo.Items().Clear();
    EXPECT_EQ(combo.GetText(), "自己写的");
    EXPECT_EQ(combo.GetItemIndex(), -1);
    // Nothing above came from a user, so no click or change may be reported, not even when the
    // window is made again.
    EXPECT_EQ(events, "");
}

TEST_F(ComboBox, AppliesALayoutsIndexOnceTheItemsAreThere) {
    TXPTillerComboBoxEx* loaded = nullptr;
    form->Load([&] {
        loaded = &Add<TXPTillerComboBoxEx>(kBounds);
        // The index arrives before any item exists, as it may in a layout, and has to be
        // remembered until loading is done.
        loaded->SetItemIndex(1);
        loaded->Items().Assign(kItems);
    });
    EXPECT_EQ(loaded->GetItemIndex(), 1);
    EXPECT_EQ(loaded->GetText(), "Exempt");
}

TEST_F(ComboBox, SortsAndMovesItemsWithTheirObjects) {
    combo.Items().Assign({"pear", "Apple", "fig"});
    combo.Items().PutObject(2, &page);
    combo.SetItemIndex(2);
    combo.SetSorted(true);
    // The new item goes to its sorted place, between Apple and fig, and the returned index says
    // so.
    EXPECT_EQ(combo.Items().Add("banana"), 1);
    combo.SetCharCase(ecUpperCase);
    EXPECT_EQ(combo.Items().ToArray(), (TStringDynArray{"APPLE", "BANANA", "FIG", "PEAR"}));
    // The selected item was at 2 before sorting, moved to 1, and went back to 2 when banana came
    // in before it.
    EXPECT_EQ(combo.GetItemIndex(), 2);

    combo.MoveSelection(other);
    EXPECT_EQ(other.Items()[0], "FIG");
    EXPECT_EQ(other.Items().GetObject(0), &page);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetItemIndex(), -1);
    // Reading text outside the list gives an empty string, but asking for an object there throws;
    // 3 is just past the last of the three items.
    EXPECT_EQ(combo.Items()[-1], "");
    EXPECT_THROW(combo.Items().GetObject(3), EListError);
}

TEST_F(ComboBox, TellsTheSelectedItemsRelatedValue) {
    combo.RelateItems().Assign({"1", "2"});
    // There are five items but only two related values, so index 2 has an item without a value,
    // while -1 and 99 have no item at all.
    for (const auto& [index, value] : {std::pair{-1, ""}, {1, "2"}, {2, ""}, {99, ""}}) {
        combo.SetItemIndex(index);
        EXPECT_EQ(combo.SelectedRelateItem(), value) << index;
    }
}

TEST_F(ComboBox, TakesChineseTextTypedAndPasted) {
    combo.SetMaxLength(5);
    Click(combo);
    TypeText(L"增\u20A9值");
    SetClipboardText(L"税\u20A9发票多\r\n二");
    PressKey('V', {ssCtrl});
    // Only the first pasted line counts. The currency sign is refused before the limit of 5
    // applies, so it uses up no place: two characters are there already and three more fit.
    EXPECT_EQ(combo.GetText(), "增值税发票");
    EXPECT_EQ(events, "change:增 change:增值 change:增值税发票 ");
}

TEST_F(ComboBox, CompletesTypedText) {
    combo.SetFocus();
    TypeText("ex");
    // The completion adds the rest of the item to what was typed, and the typed letters keep their
    // case.
    EXPECT_EQ(combo.GetText(), "exempt");
    TypeText("p");
    EXPECT_EQ(combo.GetItemIndex(), 3);
    // The second letter still fits the same item and is not reported again; only the third leads
    // to another one.
    EXPECT_EQ(TakeEvents(), "click change:exempt click change:export ");
    // Backspace removes just the completed tail, and the text is not completed again, or it could
    // not be shortened.
    PressKey(VK_BACK);
    EXPECT_EQ(combo.GetItemIndex(), -1);
    TypeText("税");
    PressKey(VK_BACK);
    EXPECT_EQ(TakeEvents(), "change:exp change:exp税 change:exp ");
}

TEST_F(ComboBox, SearchesAListForWhatIsTypedWithoutAPause) {
    combo.SetStyle(csDropDownList);
    combo.SetFocus();
    TypeText("exp");
    EXPECT_EQ(combo.GetText(), "Export");
    // Without the pause the character would extend the search to a prefix that no item has.
    now += kLongerThanATypingPause;
    TypeText("不");
    EXPECT_EQ(combo.GetText(), "不征税");
}

TEST_F(ComboBox, ReportsAPickedItemOnce) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList, csOwnerDrawFixed}) {
        SCOPED_TRACE(style);
        combo.SetStyle(style);
        combo.SetItemIndex(0);
        Open();
        EXPECT_EQ(combo.BoundsRect(), kBounds);
        // Five rows of 16 and a border line above and below.
        EXPECT_EQ(OnScreen(combo.Parts().hwndList).Height(), 5 * 16 + 2);
        PointAt(2);
        PressMouse();
        ReleaseMouse();
        EXPECT_FALSE(combo.GetDroppedDown());
        EXPECT_EQ(combo.GetItemIndex(), 2);
        // The list is closed by now, so this is a second choice with a click and a change of its
        // own.
        PressKey(VK_DOWN);
        EXPECT_EQ(combo.GetItemIndex(), 3);
        EXPECT_EQ(TakeEvents(), "click change:不征税 click change:Export ");
    }
}

TEST_F(ComboBox, AnOpenListKeepsEscAndEnterFromTheForm) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        combo.SetStyle(style);
        combo.SetItemIndex(0);
        Open();
        PointAt(2);
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(combo.GetDroppedDown());
        EXPECT_EQ(combo.GetText(), "免税");
        // Esc gives up the item that was pointed at and brings back the one from before the list
        // was opened.
        EXPECT_EQ(combo.GetItemIndex(), 0);
        PressKey(VK_ESCAPE);
        // Only the second Esc gets to the form; the first one was used up by the list.
        EXPECT_EQ(TakeEvents(), "escape ");

        Open();
        PointAt(4);
        PressKey(VK_RETURN);
        EXPECT_FALSE(combo.GetDroppedDown());
        EXPECT_EQ(TakeEvents(), "click change:普通零税率 ");
        // A single Enter both takes the item and moves on to the next control.
        EXPECT_TRUE(other.Focused());
    }
}

TEST_F(ComboBox, AnItemThatWasOnlyPointedAtIsNotSelected) {
    combo.SetStyle(csDropDownList);
    combo.SetItemIndex(0);
    // Unlike Enter, none of these ways of leaving takes over the item under the pointer.
    const std::function<void()> waysOut[] = {[&] { Click(*form); }, [&] { PressKey(VK_TAB); },
                                             [&] { combo.SetDroppedDown(false); }};
    for (const auto& leave : waysOut) {
        Open();
        PointAt(2);
        leave();
        EXPECT_FALSE(combo.GetDroppedDown());
        EXPECT_EQ(combo.GetItemIndex(), 0);
        EXPECT_EQ(TakeEvents(), "");
    }
}

TEST_F(ComboBox, TabAndEnterWalkThroughIt) {
    combo.OnEnter = Note("enter");
    combo.OnExit = Note("exit");
    PressKey(VK_TAB, {ssShift});
    EXPECT_TRUE(combo.Focused());
    combo.TabOnEnter = false;
    PressKey(VK_RETURN);
    EXPECT_TRUE(combo.Focused());
    combo.TabOnEnter = true;
    PressKey(VK_RETURN);
    EXPECT_TRUE(other.Focused());
    EXPECT_EQ(events, "enter exit ");
}

TEST_F(ComboBox, AHandlerMayFreeIt) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        const Weak<TXPTillerComboBoxEx> doomed = &Add<TXPTillerComboBoxEx>(kBounds.Offset(0, 200));
        doomed->SetStyle(style);
        doomed->Items().Assign(kItems);
        // The click is reported before the change, so the control vanishes in the middle of its
        // own notifications and must touch nothing of itself afterwards. The weak reference tells
        // that it is really gone.
        doomed->OnClick = [&](TObject*) { doomed->Free(); };
        doomed->SetFocus();
        TypeText("e");
        EXPECT_FALSE(doomed);
    }
}

TEST_F(ComboBox, IsAsHighAsItIsToldWithItsTextInTheMiddle) {
    combo.SetItemIndex(0);
    for (const TComboBoxStyle style : {csDropDown, csDropDownList, csOwnerDrawFixed})
        for (const int height : {20, 26, 35}) {
            SCOPED_TRACE(testing::Message{} << style << " " << height);
            combo.SetStyle(style);
            combo.SetHeight(height);
            EXPECT_EQ(OnScreen(combo.Handle()).Height(), height);
            // Text cannot be centred exactly in every height, so the free rows above and below may
            // differ by 2.
            EXPECT_LE(std::abs(OffCentre()), 2);
        }
    combo.Font().SetHeight(-16);
    // A new font must not resize the control, which keeps the last height from the loop.
    EXPECT_EQ(combo.GetHeight(), 35);
}

TEST_F(ComboBox, KeepsItsEditFieldInPlace) {
    const auto field = [](TKvCustomCombo& of) {
        const TPoint origin = of.ClientOrigin();
        return OnScreen(of.Parts().hwndItem).Offset(-origin.X, -origin.Y);
    };
    combo.SetTextLeftSpace(10);
    combo.SetWidth(200);
    for (TKvCustomCombo* each : std::initializer_list<TKvCustomCombo*>{&combo, &other}) {
        // Opening and closing the list must not move the edit field back to where Windows would
        // put it.
        each->SetDroppedDown(true);
        each->SetDroppedDown(false);
    }
    EXPECT_EQ(field(combo).Left, 1 + 10);
    // From the width of 200 go the frame line and the 20 wide button; the other combo below has no
    // flat frame to subtract.
    EXPECT_EQ(field(combo).Right, 200 - 1 - 20);
    EXPECT_EQ(field(other).Left, 4);
    EXPECT_EQ(field(other).Right, 130 - 20);
}

TEST_F(ComboBox, FrameAndButtonFollowItsState) {
    combo.SetOutBackGroudColor(kOuter);
    combo.SetUnSelectBorderColor(kNormal);
    combo.SetSelectBorderColor(kHot);
    combo.SetFocusBorderColor(kFocused);
    combo.SetDisableColor(kDisabled);
    combo.SetFocusButtonColor(kButton);
    combo.SetDisableBackGroundColor(clSilver);
    combo.SetColor(clAqua);
    const auto expect = [&](TColor border, TColor button, TColor background) {
        // Column 0 lies outside the frame, which itself starts at column 1. The control is 160 by
        // 28, so the frame's right and bottom lines are at 158 and 26.
        EXPECT_EQ(PixelAt(combo, {0, 14}), kOuter);
        for (const TPoint at : {TPoint{1, 14}, {80, 1}, {158, 14}, {80, 26}})
            EXPECT_EQ(PixelAt(combo, at), border);
        // The button is sampled in its top right corner, away from the arrow.
        EXPECT_EQ(PixelAt(combo, {157, 2}), button);
        EXPECT_EQ(PixelAt(combo, {2, 14}), background);
        EXPECT_EQ(PixelAt(combo, {100, 14}), background);
    };
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        combo.SetStyle(style);
        expect(kNormal, 0xDEBCBC, clAqua);
        MoveMouse(combo);
        expect(kHot, 0xC78D8D, clAqua);
        combo.SetFocus();
        MoveMouse(*form);
        EXPECT_EQ(PixelAt(combo, {1, 14}), kFocused);
        EXPECT_EQ(PixelAt(combo, {157, 2}), kButton);
        combo.SetEnabled(false);
        expect(kDisabled, kDisabled, clSilver);
        // The next style starts by expecting the plain colours, so the disabled state must not
        // last.
        combo.SetEnabled(true);
    }
}

TEST_F(ComboBox, ATransparentButtonLeavesAnArrowInTheFramesColour) {
    combo.SetStyle(csOwnerDrawFixed);
    combo.SetUnSelectBorderColor(kNormal);
    const auto expectArrow = [&](int left, TColor color) {
        // The arrow is 7 pixels wide in its top row and has its tip three rows lower, in column 3.
        // The check below finds its second row already narrower, so a filled square would fail.
        for (const TPoint at : {TPoint{0, 0}, {6, 0}, {3, 1}, {3, 3}})
            EXPECT_EQ(PixelAt(combo, at + TPoint{left, 12}), color);
        EXPECT_NE(PixelAt(combo, {left, 13}), color);
    };
    expectArrow(148, clBlack);
    combo.SetTransparentButton(true);
    combo.SetSideLines({SL_BUTTOM});
    expectArrow(144, kNormal);
    EXPECT_EQ(PixelAt(combo, {80, 26}), kNormal);
    // With only the bottom side drawn, the other sides, the button's corner and its left part all
    // show the background.
    for (const TPoint at : {TPoint{1, 14}, {80, 1}, {158, 14}, {157, 2}, {141, 14}})
        EXPECT_EQ(PixelAt(combo, at), clWhite);
}

TEST_F(ComboBox, WidensItsListOrHintsAtALongItem) {
    const String longItem = "航信税控发票开票系统（金税盘版）V2.0";
    combo.Items().Put(1, longItem);
    combo.SetAutoCalDropArrayWidth(true);
    combo.SetStyle(csDropDownList);
    EXPECT_GT(combo.Send(CB_GETDROPPEDWIDTH), combo.Canvas().TextWidth(longItem));

    combo.ActiveHintWhenHidden = true;
    combo.SetShowRelateItems(true);
    combo.ItemsHeaderWord = "名称";
    combo.RelateItemsHeaderWord = "代码";
    combo.RelateItems().Assign({"00", "01"});
    // The combo owns its hint window, which is the first of its components.
    const auto& hint = dynamic_cast<THintWindow&>(*combo.Components().front());
    Open();
    // Hinting takes the place of widening: with the hint active, opening the list has turned the
    // automatic width off.
    EXPECT_FALSE(combo.GetAutoCalDropArrayWidth());
    PointAt(0);
    // The first item fits into the list, so there is nothing to hint at.
    EXPECT_FALSE(hint.Showing());
    PointAt(1);
    EXPECT_TRUE(hint.Showing());
    EXPECT_EQ(hint.GetCaption(), "名称[" + longItem + "]    代码[01]");
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(hint.Showing());
}

TEST_F(ComboBox, LetsHandlersMeasureAndDrawItsItems) {
    combo.OnMeasureItem = [](TWinControl*, int index, int& height) { height += index; };
    combo.OnDrawItem = [&](TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
        combo.Canvas().FillRect(rect, index == 3 && state.Has(odComboBoxEdit) ? kHot : kNormal);
    };
    // The handlers have to be set first, since Windows asks for the height of a variable row when
    // the item is added.
    combo.SetStyle(csOwnerDrawVariable);
    combo.SetItemIndex(3);
    // The handler gets the default height of 16 and adds the index.
    EXPECT_EQ(combo.Send(CB_GETITEMHEIGHT, 3), 16 + 3);
    // Only the closed combo's own field is drawn with odComboBoxEdit, so this colour shows that
    // the state reached the handler.
    EXPECT_EQ(PixelAt(combo, {50, 14}), kHot);
}

}  // namespace
}  // namespace kv
