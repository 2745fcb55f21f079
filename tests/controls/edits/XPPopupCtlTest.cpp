/*
 * Checks where a popup is placed and how it borrows a control from a form. The placement is plain
 * arithmetic and is tested with a table. The rest opens a real popup: Drop moves a hidden panel
 * into a window of its own, some action ends it, and ExpectEnded checks that exactly one ending
 * was reported and that the panel is back as it was. Drop and ExpectEnded both wait for a window
 * to become active, so they have to come in pairs.
 */
#include "controls/edits/XPPopupCtl.h"

#include "controls/base/KvCustomEdit.h"
#include "platform/forms/Panel.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

TEST(PopupBounds, StayInTheWorkArea) {
    constexpr TRect kWorkArea{10, 20, 810, 620};
    const struct {
        const char* What;
        TSize Size;
        TPoint Anchor;
        TAlignment Align;
        TRect Expected;
    } cases[] = {
        {"left", {243, 150}, {300, 100}, taLeftJustify, Bounds(300, 120, 243, 150)},
        {"right", {243, 150}, {300, 100}, taRightJustify, Bounds(157, 120, 243, 150)},
        {"centred", {243, 150}, {300, 100}, taCenter, Bounds(229, 120, 243, 150)},
        {"right edge", {243, 150}, {700, 100}, taLeftJustify, Bounds(567, 120, 243, 150)},
        {"left edge", {243, 150}, {20, 100}, taRightJustify, Bounds(10, 120, 243, 150)},
        {"too wide", {900, 150}, {300, 100}, taCenter, Bounds(10, 120, 800, 150)},
        {"just fits below", {243, 150}, {300, 450}, taLeftJustify, Bounds(300, 470, 243, 150)},
        {"bottom edge", {243, 150}, {300, 580}, taLeftJustify, Bounds(300, 430, 243, 150)},
        {"cut above", {243, 500}, {300, 400}, taLeftJustify, Bounds(300, 20, 243, 380)},
        {"cut below", {243, 500}, {300, 200}, taLeftJustify, Bounds(300, 220, 243, 400)},
    };
    // The anchor is 100 by 20. Aligned right, the left edge is 300 + 100 - 243 = 157. At 580 the
    // space below is too small, so the popup goes above, to 580 - 150 = 430. If neither side fits,
    // the larger one is used and the height cut: with the anchor at 400 there are 380 above and
    // 200 below.
    for (const auto& [what, size, at, align, expected] : cases)
        EXPECT_EQ(PopupBounds(size, Bounds(at.X, at.Y, 100, 20), align, kWorkArea), expected) << what;
}

class Popup : public FormTest {
protected:
    static constexpr TRect kHome = Bounds(300, 200, 200, 150);

    Popup() {
        content.SetColor(clRed);
        content.Hide();
        popup->SetPopupControl(&content);
        popup->SetOnPopup(Note("popup")).SetOnClose(Note("close")).SetOnCancel(Note("cancel"));
        // The form must not see the Esc that closes a popup; if it did, the extra word would break
        // the comparison in ExpectEnded.
        form->OnEscape = [this](TObject*) { events += "escape "; };
        anchor.SetFocus();
    }

    TNotifyEvent Note(const String& name) {
        // Marks the event with a question mark unless the sender is the dropped control itself.
        return [this, name](TObject* sender) { events += name + (sender == &content ? " " : "? "); };
    }

    void Drop() {
        popup->Popup(anchor, taLeftJustify);
        // Input sent before the popup's window is active could still go to the form.
        WaitUntil([this] { return GetActiveWindow() == content.ParentForm()->Handle(); });
        ASSERT_NE(content.ParentForm(), form.get());
    }

    void ExpectEnded(const String& how) {
        WaitUntil([this] { return GetActiveWindow() == form->Handle(); });
        // Empties the string as well, so that the next round of a loop starts afresh.
        EXPECT_EQ(std::exchange(events, {}), "popup " + how + " ");
        EXPECT_EQ(content.GetParent(), form.get());
        EXPECT_EQ(content.BoundsRect(), kHome);
        // The panel was added before the anchor and so was first in the tab order; it must get
        // that place back, not be put at the end.
        EXPECT_EQ(content.GetTabOrder(), 0);
        EXPECT_FALSE(content.GetVisible());
        EXPECT_TRUE(anchor.Focused());
    }

    TPanel& content = Add<TPanel>(kHome);
    TKvCustomEdit& anchor = Add<TKvCustomEdit>(Bounds(20, 20, 100, 24));
    String events;
    Ref<IXPPopupControl> popup = CreatePopupControl();
};

TEST_F(Popup, EachDropDownEndsOnce) {
    const std::pair<String, std::function<void()>> endings[] = {
        {"close", [] { PressKey(VK_ESCAPE); }},
        {"close", [] { PressKey(VK_RETURN); }},
        {"close", [&] { popup->ClosePopup(), popup->CancelPopup(); }},
        {"cancel", [&] { popup->CancelPopup(), popup->ClosePopup(); }},
        {"cancel", [&] { Click(*form); }},
        {"cancel", [&] { content.ParentForm()->Send(WM_SYSCOMMAND, SC_KEYMENU); }},
    };
    for (const auto& [how, end] : endings) {
        Drop();
        // A second call while it is open changes nothing. Centred, the 200 wide panel would start
        // 50 pixels left of the 100 wide anchor, and a second popup event would be noted.
        popup->Popup(anchor, taCenter);
        Click(content);
        EXPECT_TRUE(popup->IsPoppedUp());
        EXPECT_EQ(content.ClientOrigin(), anchor.ClientToScreen({0, anchor.GetHeight()}));
        EXPECT_EQ(PixelAt(content, {5, 5}), clRed);
        end();
        EXPECT_FALSE(popup->IsPoppedUp());
        ExpectEnded(how);
    }
    EXPECT_EQ(content.GetName(), "PopupControl36E292A08DF04519B56B499F245039C5");
}

TEST_F(Popup, EscClosesItFromAControlInside) {
    auto& inner = Add<TKvCustomEdit>(Bounds(5, 5, 100, 24), &content);
    Drop();
    EXPECT_TRUE(inner.Focused());
    PressKey(VK_ESCAPE);
    ExpectEnded("close");
}

TEST_F(Popup, OpensUpwardsAndInwardsInTheScreensCorner) {
    const TRect area = WorkArea();
    // Leaves neither 200 pixels to the right of the anchor nor 150 below it, so the popup ends at
    // the screen's right edge and at the anchor's top.
    form->SetBounds(area.Right - 130, area.Bottom - 60, 130, 60);
    Drop();
    const int bottom = anchor.ClientOrigin().Y;
    EXPECT_EQ(content.ParentForm()->BoundsRect(),
              (TRect{area.Right - 200, bottom - 150, area.Right, bottom}));
    // Letting go of the last reference closes an open popup, and counts as a close, not a cancel.
    popup = nullptr;
    ExpectEnded("close");
}

TEST_F(Popup, GivesTheControlBackWhateverAHandlerDoes) {
    // The handler runs a modal form, drops the fixture's reference to the popup that is calling it
    // and then throws. The panel must still go home, and the exception must end up among the
    // reported errors.
    popup->SetOnClose([this](TObject*) {
        events += "close ";
        const WhenModal dialog{[](TForm&) {}};
        Make<TForm>()->ShowModal();
        popup = nullptr;
        throw Exception{"失败"};
    });
    Drop();
    PressKey(VK_RETURN);
    ExpectEnded("close");
    EXPECT_EQ(TakeErrors(), TStringDynArray{"失败"});
}

}  // namespace
}  // namespace kv
