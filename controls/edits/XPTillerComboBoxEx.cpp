/*
 * Paints a combo box's field, frame, button and arrow over what the window draws, sizes the closed
 * window and its list, and shows wide items in a hint. WndProc acts on a message first and then
 * hands it to the base. PaintWindow works from back to front: background, the window's own field,
 * frame, button, arrow. While PaintField has the window paint, painting_ keeps WndProc from
 * redrawing the frame as well. Drawing the selected row of the open list is what brings up the
 * hint, and a click, closing, leaving or destroying the control takes it down.
 */
#include "controls/edits/XPTillerComboBoxEx.h"

#include <algorithm>

#include "platform/forms/HintWindow.h"

namespace kv {
namespace {

/// The thickness of the system's own border, which is painted over.
constexpr int kSystemEdge = 2;
constexpr int kItemIndent = 2;
/// What the edit field leaves free for the button.
constexpr int kButtonSpace = 20;
/// The part of the button's area that stays in the field's colour.
constexpr int kButtonGap = 5;
constexpr TSize kArrowSize{7, 4};
// From the inside of the side lines to the arrow's left corner.
constexpr int kArrowFromRight = 11, kArrowFromLeft = 5;
constexpr int kListSlack = 5;
constexpr TSize kHintSlack{20, 2};

}  // namespace

void TXPTillerComboBoxEx::AfterConstruction() {
    TDisabledBackground::AfterConstruction();
    ControlStyle.Exclude(csSetCaption);
    DoubleBuffered = true;
    BevelInner = BevelOuter = bvNone;
    // WndProc, Click and CloseUp use the hint without a check, so it has to exist before any of
    // them runs.
    hint_ = Create<THintWindow>();
    InitHintColors();
    SetHeight(kLineHeight);
    SetTextRightSpace(kButtonSpace);
}

// Runs from AfterConstruction and so replaces the fields' initial colours. An override can choose
// others.
void TXPTillerComboBoxEx::InitHintColors() {
    HintBackGroundColor = clInfoBk;
    hintTextColor_ = clFuchsia;
}

String TXPTillerComboBoxEx::SelectedRelateItem() const {
    const int index = GetItemIndex();
    return index >= 0 && index < relateItems_.Count() ? relateItems_[index] : String{};
}

void TXPTillerComboBoxEx::SetDisableFontColor(TColor value) {
    disableFontColor_ = value;
    if (!GetEnabled()) Font().SetColor(value);
}

void TXPTillerComboBoxEx::SetAutoCalDropArrayWidth(bool value) {
    // Switching it off keeps the last fitted width, as nothing sets listWidth_ back to 0.
    if (Changes(autoCalDropArrayWidth_, value) && value) FitListWidth();
}

void TXPTillerComboBoxEx::FitListWidth() {
    if (ActiveHintWhenHidden || GetCount() == 0) return;
    const String longest = std::ranges::max(Items().ToArray(), {}, &String::size);
    // A screen DC can measure before the control has a window. CreateWindowHandle then sends the
    // width later.
    const WindowDC screen;
    TCanvas canvas{screen.Get()};
    canvas.Font().Assign(Font());
    // With a 17-pixel scroll bar arrow and ten characters of 6 pixels each, the list gets 17 + 5 +
    // 60 = 82 pixels.
    listWidth_ = GetSystemMetrics(SM_CXHSCROLL) + kListSlack;
    for (const wchar_t character : ToWide(longest)) listWidth_ += canvas.TextWidth(FromWide({&character, 1}));
    if (HandleAllocated()) Send(CB_SETDROPPEDWIDTH, listWidth_);
}

void TXPTillerComboBoxEx::Loaded() {
    TDisabledBackground::Loaded();
    // The setter does nothing while there are no items, so the width is fitted again when loading
    // has ended.
    if (autoCalDropArrayWidth_) FitListWidth();
}

void TXPTillerComboBoxEx::CreateParams(TCreateParams& params) {
    TDisabledBackground::CreateParams(params);
    // PaintWindow fills the whole client area. Clipping the children keeps that fill off the edit
    // field.
    params.Style |= WS_CLIPCHILDREN;
}

void TXPTillerComboBoxEx::CreateWindowHandle(const TCreateParams& params) {
    const auto resizing = Resizing();
    TDisabledBackground::CreateWindowHandle(params);
    // A new window starts with the default list width, so the fitted one is sent again.
    if (listWidth_ > 0) Send(CB_SETDROPPEDWIDTH, listWidth_);
}

void TXPTillerComboBoxEx::ApplyBounds(const TRect& bounds) {
    // The field is fitted while GetHeight still tells the old height. The edit field is placed
    // last, from the new size.
    if (HandleAllocated() && bounds.Height() != GetHeight()) FitField(bounds.Height());
    TDisabledBackground::ApplyBounds(bounds);
    UpdateEditBounds();
}

void TXPTillerComboBoxEx::FitField(int closedHeight) {
    // The simple style always shows its list, so its height is not that of the field alone.
    if (GetStyle() == csSimple) return;
    const auto resizing = Resizing();
    const auto setField = [this](int value) { Send(CB_SETITEMHEIGHT, -1, std::max(value, 1)); };
    // What the window adds to its field differs between systems, so it is measured.
    setField(kLineHeight);
    // If kLineHeight were 20 and the client area then measured 26, the window would add 6, and a
    // closed height of 30 would need a field of 24.
    setField(closedHeight - (ClientHeight() - kLineHeight));
}

void TXPTillerComboBoxEx::UpdateEditBounds() {
    if (!EditHandle()) return;
    TRect area = GetClientRect();
    AdjustClientRect(area);
    const int line = GetStyle() == csSimple ? kLineHeight : GetHeight();
    // Centres the text but keeps it below the top side line. A height of 30, text of 16 and no
    // offset give a top of 7.
    const int top = std::max(area.Top, (line - TextHeight()) / 2 + textTopOffset_);
    int left = GetTextLeftSpace(), right = GetTextRightSpace();
    // Read from right to left, the button is on the left, so the space kept for it changes sides.
    if (UseRightToLeftAlignment()) std::swap(left, right);
    PlaceEdit({area.Left + left, top, area.Right - right, std::min(area.Bottom, top + TextHeight())});
}

void TXPTillerComboBoxEx::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: SetHot(true); break;
        case WM_NCLBUTTONUP: SetHot(false); break;
        case WM_SETFOCUS:
        case CM_ENTER:
        // ActiveHintWhenHidden is a plain field without a setter, so its precedence over the
        // automatic width is enforced here, at the next focus or text change.
        case CM_TEXTCHANGED: autoCalDropArrayWidth_ = autoCalDropArrayWidth_ && !ActiveHintWhenHidden; break;
        case CM_EXIT:
        case WM_DESTROY: hint_->Hide(); break;
        // The window draws its field and its button whenever it likes, and over our frame.
        case CN_COMMAND: RedrawFrame(); break;
        case CN_DRAWITEM:
            // ODS_COMBOBOXEDIT marks the closed field. Rows of the list do not touch the frame.
            if (!painting_ && (message.Pointer<DRAWITEMSTRUCT>()->itemState & ODS_COMBOBOXEDIT))
                RedrawFrame();
            break;
    }
    TDisabledBackground::WndProc(message);
}

void TXPTillerComboBoxEx::Click() {
    hint_->Hide();
    TDisabledBackground::Click();
}

void TXPTillerComboBoxEx::CloseUp() {
    hint_->Hide();
    TDisabledBackground::CloseUp();
}

TFrameState TXPTillerComboBoxEx::FrameState() const {
    // An open list counts as focus, whatever the base would answer. A disabled control is left to
    // the base.
    return GetEnabled() && GetDroppedDown() ? frFocused : TDisabledBackground::FrameState();
}

void TXPTillerComboBoxEx::PaintWindow(HDC dc) {
    const TRect client = GetClientRect();
    FillSolidRect(dc, client, GetColor());
    if (!HasEditField()) PaintField(dc);

    TCanvas canvas{dc};
    const TLook look = looks_[FrameState()];
    DrawOuterFrame(canvas);
    // The rings start one pixel in, because the outermost pixel belongs to DrawOuterFrame.
    const TRect inside = DrawSideLineRings(canvas, client.Inflated(-1, -1), look.Border);
    if (GetStyle() == csSimple) return;
    DrawButton(canvas, inside, look);
    DrawArrow(canvas, transparentButton_ ? look.Border : clBlack);
}

/// Has the window show the selected item, without its border.
void TXPTillerComboBoxEx::PaintField(HDC dc) {
    // The window may ask for its field to be drawn during this call. PaintWindow draws the frame
    // afterwards anyway, so WndProc can skip it.
    const ScopedValue painting{painting_, true};
    const SavedDC saved{dc};
    const TRect field = GetClientRect().Inflated(-kSystemEdge, -kSystemEdge);
    IntersectClipRect(dc, field.Left, field.Top, field.Right, field.Bottom);
    // Not every system moves its own button to the left.
    if (const COMBOBOXINFO parts = Parts();
        UseRightToLeftAlignment() && parts.rcButton.left > parts.rcItem.left)
        OffsetViewportOrgEx(dc, ToRect(parts.rcButton).Width(), 0, nullptr);
    // Moving the origin does not move the clip region. The picture slides right by the button's
    // width, its button falls outside the clip, and room opens on the left.
    TDisabledBackground::PaintWindow(dc);
}

void TXPTillerComboBoxEx::DrawOuterFrame(TCanvas& canvas) {
    DrawRectSides(canvas, GetClientRect(), outBackGroudColor_, outBackGroudColor_, kAllSides);
}

void TXPTillerComboBoxEx::DrawButton(TCanvas& canvas, TRect area, TLook look) {
    const bool atLeft = UseRightToLeftAlignment();
    const int width = GetSystemMetrics(SM_CXHTHUMB) + 1;
    area = Bounds(atLeft ? area.Left : area.Right - width, area.Top, width, area.Height());
    // Covers the system's button, which a transparent button needs too. With a right edge of 98
    // and a width of 18, this fills 80 to 98, and the button's own colour starts at 85.
    canvas.FillRect(area, GetColor());
    if (transparentButton_) return;

    const int edge = atLeft ? area.Right - kButtonGap : area.Left + kButtonGap;
    (atLeft ? area.Right : area.Left) = edge;
    canvas.FillRect(area, look.Button);
    if (drawButtonBorder_) canvas.FillRect({edge, area.Top, edge + 1, area.Bottom}, look.Border);
}

void TXPTillerComboBoxEx::DrawArrow(TCanvas& canvas, TColor color) {
    TRect area = GetClientRect();
    AdjustClientRect(area);
    int left = UseRightToLeftAlignment() ? area.Left + kArrowFromLeft : area.Right - kArrowFromRight;
    if (transparentButton_) left -= kButtonGap;
    const int top = (ClientHeight() - kArrowSize.cy + 1) / 2;
    // Four centred rows of 7, 5, 3 and 1 pixels make a triangle that points down.
    for (int row = 0; row < kArrowSize.cy; ++row)
        canvas.FillRect(Bounds(left + row, top + row, kArrowSize.cx - 2 * row, 1), color);
}

void TXPTillerComboBoxEx::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    // Windows passes an index of -1 when there is no item to draw, as in an empty combo box.
    if (index < 0 || !ParentForm()) return;
    if (OnDrawItem) return Fire(OnDrawItem, this, index, rect, state);

    const String text = Items()[index];
    const bool selected = state.Has(odSelected);
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    if (selected) canvas.Font().SetColor(SelectItemTextColor);
    canvas.Brush().SetColor(selected ? SelectItemBackColor : GetColor());
    canvas.TextRect(rect, rect.Left + kItemIndent, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2,
                    text);
    // In an open list the selected row follows the mouse, so drawing it tells which item needs a
    // hint. The closed field never does.
    if (selected && !state.Has(odComboBoxEdit)) ShowItemHint(index);
}

// With the header words "Name" and "Code", an item "Paris" and its related value "75", the text is
// "Name[Paris]    Code[75]".
String TXPTillerComboBoxEx::HintText(int index) const {
    if (!showRelateItems_) return Items()[index];
    if (index >= relateItems_.Count()) return {};
    return ItemsHeaderWord + "[" + Items()[index] + "]    " + RelateItemsHeaderWord + "[" +
           relateItems_[index] + "]";
}

void TXPTillerComboBoxEx::ShowItemHint(int index) {
    // Hiding comes first, so that every early return below leaves no hint of an earlier item.
    hint_->Hide();
    if (!ActiveHintWhenHidden || !GetDroppedDown() || index < GetTopIndex() || index >= GetBottomIndex())
        return;
    const TSize item = Canvas().TextExtent(Items()[index]);
    // At a width of 120 and a thumb of 17, only items wider than 103 pixels get a hint.
    if (item.cx <= GetWidth() - GetSystemMetrics(SM_CXHTHUMB)) return;

    const String text = HintText(index);
    const TPoint at = CursorPos();
    hint_->SetColor(HintBackGroundColor);
    hint_->Font().Assign(Font());
    hint_->Font().SetColor(hintTextColor_);
    const int width = std::max(item.cx, Canvas().TextWidth(text));
    hint_->ActivateHint(Bounds(at.X, at.Y, width + kHintSlack.cx, item.cy + kHintSlack.cy), text);
}

}  // namespace kv
