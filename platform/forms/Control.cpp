/*
 * Keeps a control's place on its parent, its inherited appearance and its way of handling
 * messages. Setters store a value and, where it differs, react directly or send themselves a CM_
 * message through `Perform`. `Dispatch` hands it to an installed window procedure or else to
 * `WndProc`, which repaints and tells the children. Position and size go through `SetBounds`,
 * which limits the size, stores it with `ApplyBounds`, records what the anchors refer to and has
 * the parent align. Mouse messages reach the `Handle` methods, which make clicks out of
 * `ControlState` and the capture.
 */
#include "platform/forms/Control.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/Windowing.h"
#include "platform/rtl/ClassInfo.h"

namespace kv {
namespace {

// One axis of a rectangle, so that `Anchor` serves both the horizontal and the vertical.
struct Span {
    int Start, End;
};

/// Follows the parent's growth along one axis. Tied to neither edge, a span keeps its relative place.
Span Anchor(Span span, bool toStart, bool toEnd, int oldExtent, int newExtent) {
    // Example: the parent grows from 200 to 300 and the span is 20 to 60. Tied to the end it
    // becomes 120 to 160, tied to both 20 to 160, tied to the start it stays. Tied to neither, its
    // centre goes from 40 to 60 and the span to 40 to 80.
    const int growth = newExtent - oldExtent;
    if (toEnd) return {toStart ? span.Start : span.Start + growth, span.End + growth};
    // An old extent of 0 has no proportions to keep, and `MulDiv` would return -1 for it.
    if (toStart || oldExtent == 0) return span;
    const int centre = (span.Start + span.End) / 2;
    const int shift = MulDiv(centre, newExtent, oldExtent) - centre;
    return {span.Start + shift, span.End + shift};
}

// The lower limit wins over a conflicting upper one: `Limit(50, 80, 60)` is 80. A negative size
// becomes 0.
int Limit(int value, int least, int most) {
    if (most > 0) value = std::min(value, most);
    return std::max({value, least, 0});
}

}  // namespace

const TClassInfo TControl::Info = Describe<TControl, TComponent>("TControl", "Control");

TControl::TControl() {
    // Any change made through `Font()` arrives here, so callers need not announce it.
    font_.OnChange = [this] { FontChanged(); };
}

void TControl::BeforeDestruction() {
    // The capture and the parent's list both refer to the control by pointer, so both must let go
    // before it is destroyed.
    SetMouseCapture(false);
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TControl::SetName(const String& value) {
    // The caption follows the name only while the two are equal, so this compares before the base
    // stores the new name. A caption "Save" on "Button1" survives renaming.
    if (IsDesigning() && ControlStyle.Has(csSetCaption) && GetText() == GetName()) SetText(value);
    TComponent::SetName(value);
}

void TControl::SetParent(TWinControl* value) {
    if (value == parent_) return;
    // Starting at `value` itself also catches a control given as its own parent. A cycle would
    // keep the walks along `parent_` from ending, and throwing here leaves the old parent in
    // place.
    for (const TControl* above = value; above; above = above->parent_)
        if (above == this) throw EInvalidOperation{"A control cannot have itself as its parent"};
    // `parent_` is not assigned here; that is left to `RemoveControl` and `InsertControl`.
    if (parent_) parent_->RemoveControl(*this);
    if (value) value->InsertControl(*this);
}

TForm* TControl::ParentForm() const {
    TForm* form = nullptr;
    // The walk goes on past the first form it finds, so for a form inside a form the outer one
    // wins.
    for (auto* control = const_cast<TControl*>(this); control; control = control->parent_)
        if (auto* candidate = dynamic_cast<TForm*>(control)) form = candidate;
    return form;
}

void TControl::BringToFront() {
    if (!parent_) return;
    std::erase(parent_->controls_, this);
    // The end of the parent's list is the front.
    parent_->controls_.push_back(this);
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    TSize size{width, height};
    // A refused size drops the new position as well.
    if (!LimitSize(size)) return;
    const TRect bounds = Bounds(left, top, size.cx, size.cy);
    if (bounds == bounds_) return;
    // Compared now, because `ApplyBounds` overwrites the old bounds. A mere move does not call
    // `Resize`.
    const bool resized = size != TSize{bounds_.Width(), bounds_.Height()};
    ApplyBounds(bounds);
    // Bounds given during alignment are a result of the anchors. Recording them would replace the
    // reference they were computed from, and rounding would add up.
    if (!beingAligned_) RememberAnchors();
    RequestAlign();
    if (resized && !IsLoading()) Resize();
}

void TControl::SetLeft(int value) {
    SetBounds(value, bounds_.Top, bounds_.Width(), bounds_.Height());
}

void TControl::SetTop(int value) {
    SetBounds(bounds_.Left, value, bounds_.Width(), bounds_.Height());
}

void TControl::SetWidth(int value) {
    SetBounds(bounds_.Left, bounds_.Top, value, bounds_.Height());
}

void TControl::SetHeight(int value) {
    SetBounds(bounds_.Left, bounds_.Top, bounds_.Width(), value);
}

void TControl::SetClientSize(int width, int height) {
    // The difference between outer and client size is kept: with a width of 110 and a client width
    // of 100, asking for 200 sets a width of 210.
    SetBounds(bounds_.Left, bounds_.Top, bounds_.Width() - ClientWidth() + width,
              bounds_.Height() - ClientHeight() + height);
}

TPoint TControl::ClientOrigin() {
    return parent_ ? parent_->ClientOrigin() + bounds_.TopLeft() : bounds_.TopLeft();
}

void TControl::SetAlign(TAlign value) {
    if (!Changes(align_, value)) return;
    // This replaces anchors set earlier, so custom anchors have to be set after the alignment.
    SetAnchors(NaturalAnchors(value));
    RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
    // New anchors count from the present bounds. With the old reference, the parent's growth up to
    // now would be applied under the new rule.
    if (Changes(anchors_, value)) RememberAnchors();
}

void TControl::SetConstraints(const TSizeConstraints& value) {
    if (Changes(constraints_, value)) AdjustSize();
}

void TControl::SetAutoSize(bool value) {
    // Switching it off leaves the size as it is.
    if (Changes(autoSize_, value) && value) AdjustSize();
}

void TControl::SetVisible(bool value) {
    if (!Changes(visible_, value)) return;
    // The room is made before the control appears in it.
    if (value) RequestAlign();
    Perform(CM_VISIBLECHANGED, value);
    // When hiding, the control is gone first and then the others take its room.
    if (!value) RequestAlign();
}

bool TControl::TakesRoom() const {
    return visible_ || (IsDesigning() && !ControlStyle.Has(csNoDesignVisible));
}

void TControl::Show() {
    SetVisible(true);
}

void TControl::SetEnabled(bool value) {
    if (Changes(enabled_, value)) Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const String& value) {
    if (Changes(text_, value)) Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor value) {
    // Cleared even if the colour is the same: a control given its parent's present colour keeps it
    // when the parent's changes.
    parentColor_ = false;
    if (Changes(color_, value)) Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
    // The control notifies itself. With true, `InheritFromParent` takes over the parent's colour
    // at once; with false it finds the flag cleared and the colour stays.
    if (Changes(parentColor_, value)) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool value) {
    if (Changes(parentFont_, value)) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetShowHint(bool value) {
    parentShowHint_ = false;
    if (Changes(showHint_, value)) NotifyChildren(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode value) {
    parentBiDiMode_ = false;
    if (!Changes(biDiMode_, value)) return;
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) windowed->RecreateWnd();
    NotifyChildren(CM_PARENTBIDIMODECHANGED);
    Invalidate();
}

TAlignment TControl::BiDiAlignment(TAlignment alignment) const {
    if (!UseRightToLeftAlignment() || alignment == taCenter) return alignment;
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
    if (!UseRightToLeftAlignment()) return flags;
    // `DT_LEFT` is 0, so flipping `DT_RIGHT` exchanges the two sides. Centred text keeps its
    // place, but the reading order is set for it too.
    return (flags & DT_CENTER ? flags : flags ^ DT_RIGHT) | DT_RTLREADING;
}

TPopupMenu* TControl::GetPopupMenu() const {
    // The cast holds because `SetPopupMenu` stores nothing but a `TPopupMenu`.
    return static_cast<TPopupMenu*>(popupMenu_.Get());
}

void TControl::SetPopupMenu(TPopupMenu* value) {
    popupMenu_ = value;
}

bool TControl::GetMouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool value) {
    // The comparison keeps a control that does not hold the mouse from taking it away from the one
    // that does.
    if (value != GetMouseCapture()) SetCaptureControl(value ? this : nullptr);
}

void TControl::Invalidate() {
    // The control is painted on its parent's window, hence the parent's coordinates. Without the
    // check a null window could get through, for which `InvalidateRect` invalidates every window
    // on the screen.
    if (parent_ && parent_->HandleAllocated()) InvalidateRect(parent_->WindowIfAny(), bounds_.Native(), TRUE);
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    Dispatch(message);
    return message.Result;
}

void TControl::Dispatch(TMessage& message) {
    if (windowProc_)
        Fire(windowProc_, message);
    else
        WndProc(message);
}

TWndMethod TControl::GetWindowProc() {
    // Bound to `WndProc` and not to `Dispatch`: a procedure that is installed and calls the old
    // one would otherwise call itself without end.
    return windowProc_ ? windowProc_ : TWndMethod{Handler(this, &TControl::WndProc)};
}

void TControl::DoDock(TWinControl* site, TRect& rect) {
    // The parent comes first, since the rectangle is relative to it and the anchors record its
    // client size.
    SetParent(site);
    SetBoundsRect(rect);
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN: return HandleMouseDown(message, mbLeft, false);
        case WM_RBUTTONDOWN: return HandleMouseDown(message, mbRight, false);
        case WM_MBUTTONDOWN: return HandleMouseDown(message, mbMiddle, false);
        case WM_LBUTTONDBLCLK: return HandleMouseDown(message, mbLeft, true);
        case WM_RBUTTONDBLCLK: return HandleMouseDown(message, mbRight, true);
        case WM_MBUTTONDBLCLK: return HandleMouseDown(message, mbMiddle, true);
        case WM_LBUTTONUP: return HandleMouseUp(message, mbLeft);
        case WM_RBUTTONUP: return HandleMouseUp(message, mbRight);
        case WM_MBUTTONUP: return HandleMouseUp(message, mbMiddle);
        case WM_MOUSEMOVE:
            DefaultHandler(message);
            return MouseMove(MouseShiftState(message.WParam), message.Pos());
        case WM_CANCELMODE: return HandleCancelMode(message);
        case WM_CONTEXTMENU: return HandleContextMenu(message);
        case CM_HITTEST: message.Result = 1; return;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // Each level puts itself into `lParam`, so a parent learns which of its own children
            // is meant.
            if (parent_) parent_->Perform(message.Msg, 0, reinterpret_cast<LPARAM>(this));
            return;
        case CM_CHANGED:
            // Passed on as it is, so `lParam` still names the control that changed.
            if (parent_) parent_->Dispatch(message);
            return;
        case CM_VISIBLECHANGED:
        case CM_ENABLEDCHANGED: return Invalidate();
        case CM_COLORCHANGED: Invalidate(); return NotifyChildren(CM_PARENTCOLORCHANGED);
        case CM_FONTCHANGED: Invalidate(); return NotifyChildren(CM_PARENTFONTCHANGED);
        case CM_PARENTCOLORCHANGED:
        case CM_PARENTFONTCHANGED:
        case CM_PARENTSHOWHINTCHANGED:
        case CM_PARENTBIDIMODECHANGED: return InheritFromParent(message.Msg);
        default: return DefaultHandler(message);
    }
}

void TControl::Loaded() {
    TComponent::Loaded();
    // Bounds set during loading may refer to a parent that did not have its final size yet.
    RememberAnchors();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    Fire(OnMouseDown, this, button, shift, at);
}

void TControl::MouseMove(TShiftState shift, TPoint at) {
    Fire(OnMouseMove, this, shift, at);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    Fire(OnMouseUp, this, button, shift, at);
}

void TControl::ApplyBounds(const TRect& bounds) {
    // Once for the place it leaves and once, after the assignment, for the place it takes.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void TControl::AdjustSize() {
    // Not through the overrides, which return early when the bounds are the same.
    TControl::SetBounds(bounds_.Left, bounds_.Top, bounds_.Width(), bounds_.Height());
}

void TControl::RequestAlign() {
    if (parent_) parent_->AlignControl(this);
}

void TControl::Changed() {
    Perform(CM_CHANGED, 0, reinterpret_cast<LPARAM>(this));
}

bool TControl::LimitSize(TSize& size) {
    // Automatic size proposes first, so the limits below have the last word.
    if (autoSize_ && !CanAutoSize(size)) return false;
    // A copy, so that what a handler narrows holds for this one size and not for later ones.
    TSizeConstraints limits = constraints_;
    ConstrainedResize(limits);
    size = {Limit(size.cx, limits.MinWidth, limits.MaxWidth),
            Limit(size.cy, limits.MinHeight, limits.MaxHeight)};
    return true;
}

void TControl::RememberAnchors() {
    anchoredBounds_ = bounds_;
    if (parent_) anchoredParentSize_ = {parent_->ClientWidth(), parent_->ClientHeight()};
}

TRect TControl::AnchoredBounds(TSize parentSize) const {
    // Computed from the remembered bounds and not the current ones, so shrinking loses nothing.
    // Tied to both edges, 20 to 180 on a parent of 200 becomes 20 to 80 at 100, and 20 to 180
    // again at 200.
    const Span x = Anchor({anchoredBounds_.Left, anchoredBounds_.Right}, anchors_.Has(akLeft),
                          anchors_.Has(akRight), anchoredParentSize_.cx, parentSize.cx);
    const Span y = Anchor({anchoredBounds_.Top, anchoredBounds_.Bottom}, anchors_.Has(akTop),
                          anchors_.Has(akBottom), anchoredParentSize_.cy, parentSize.cy);
    return {x.Start, y.Start, x.End, y.End};
}

// The setters called here notify the children in turn, so a change runs down the tree until it
// meets controls with a value of their own.
void TControl::InheritFromParent(UINT notification) {
    if (!parent_) return;
    const TControl& parent = *parent_;
    // The setters mark a value as the control's own, which an inherited one is not.
    const auto inherit = [](bool& follows, auto&& assign) {
        if (!follows) return;
        assign();
        follows = true;
    };
    switch (notification) {
        case CM_PARENTCOLORCHANGED: return inherit(parentColor_, [&] { SetColor(parent.color_); });
        case CM_PARENTFONTCHANGED: return inherit(parentFont_, [&] { font_.Assign(parent.font_); });
        case CM_PARENTSHOWHINTCHANGED:
            return inherit(parentShowHint_, [&] { SetShowHint(parent.showHint_); });
        // `WndProc` passes on just four notifications, so this is CM_PARENTBIDIMODECHANGED.
        default: return inherit(parentBiDiMode_, [&] { SetBiDiMode(parent.biDiMode_); });
    }
}

void TControl::NotifyChildren(UINT notification) {
    TMessage message{notification};
    // Without a window there are no children to tell.
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) windowed->Broadcast(message);
}

void TControl::FontChanged() {
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

// Any handler may free the control, so each step after one asks whether it is still there.
void TControl::HandleMouseDown(TMessage& message, TMouseButton button, bool isDouble) {
    const Weak<TControl> self{this};
    if (button == mbLeft) {
        ControlState.Include(csLButtonDown);
        if (TForm* form = ParentForm()) form->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(this));
    }
    DefaultHandler(message);
    if (!self) return;
    isDouble = isDouble && ControlStyle.Has(csDoubleClicks);
    if (button == mbLeft) {
        if (ControlStyle.Has(csCaptureMouse)) SetMouseCapture(true);
        // The second press of a double click does not arm a click, so the sequence gives `Click`,
        // then `DblClick`, and the last release only `MouseUp`.
        ControlState.Put(csClicked, ControlStyle.Has(csClickEvents) && !isDouble);
        if (isDouble && ControlStyle.Has(csClickEvents)) DblClick();
    }
    TShiftState shift = MouseShiftState(message.WParam);
    shift.Put(ssDouble, isDouble);
    if (self) MouseDown(button, shift, message.Pos());
}

void TControl::HandleMouseUp(TMessage& message, TMouseButton button) {
    const Weak<TControl> self{this};
    // Read before the next line clears the flag.
    const bool clicked = button == mbLeft && ControlState.Has(csClicked);
    if (button == mbLeft) ControlState -= {csLButtonDown, csClicked};
    DefaultHandler(message);
    // The mouse is let go before `Click`, whose handler may open a dialog that needs it.
    if (self && button == mbLeft && ControlStyle.Has(csCaptureMouse)) SetMouseCapture(false);
    // Dragging off the control before releasing cancels the click.
    if (self && clicked && GetClientRect().Contains(message.Pos())) {
        // A failing handler must not leave a button pressed.
        const Finally release{[&] {
            if (self) MouseUp(button, MouseShiftState(message.WParam), message.Pos());
        }};
        return Click();
    }
    if (self) MouseUp(button, MouseShiftState(message.WParam), message.Pos());
}

/// Something, such as a dialog, interrupts the press: it ends without a click.
void TControl::HandleCancelMode(TMessage& message) {
    // Asked first, because the next line gives up the capture.
    const bool pressed = ControlState.Has(csLButtonDown) && GetMouseCapture();
    SetMouseCapture(false);
    DefaultHandler(message);
    // The point lies outside a client rectangle that starts at 0, 0, so `HandleMouseUp` resets the
    // state and calls `MouseUp` without `Click`.
    if (pressed) Perform(WM_LBUTTONUP, 0, PointToLParam({-1, -1}));
}

void TControl::HandleContextMenu(TMessage& message) {
    if (!GetPopupMenu()) return DefaultHandler(message);
    // Windows sends -1, -1 when the menu is asked for by keyboard; it then opens at the control's
    // corner.
    const bool byKeyboard = message.Pos() == TPoint{-1, -1};
    GetPopupMenu()->Popup(byKeyboard ? ClientOrigin() : message.Pos());
    message.Result = 1;
}

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg != WM_PAINT) return TControl::WndProc(message);
    // `drawing` has to live until `Paint` is done: its end puts the previous context back, even
    // after an exception.
    const auto drawing = canvas_.DrawOn(message.DC());
    Paint();
}

void TGraphicControl::ApplyBounds(const TRect& bounds) {
    canvas_.GiveBack();  // a borrowed context has the old origin
    TControl::ApplyBounds(bounds);
}

bool IsAccel(WPARAM key, StringView caption) {
    const WideString text = ToWide(caption);
    // A doubled ampersand is a literal one and is skipped as a pair: in "A && &B" the search goes
    // on from index 4 and finds B. The first single ampersand decides, and one at the very end
    // marks nothing.
    for (std::size_t mark = text.find(L'&'); mark < text.size() && mark + 1 < text.size();
         mark = text.find(L'&', mark + 2)) {
        const wchar_t pressed = static_cast<wchar_t>(key);
        if (text[mark + 1] != L'&')
            return CompareStringOrdinal(&text[mark + 1], 1, &pressed, 1, TRUE) == CSTR_EQUAL;
    }
    return false;
}

TPoint CursorPos() {
    TPoint point{};
    GetCursorPos(point.Native());
    return point;
}

HCURSOR CursorHandle(TCursor cursor) {
    // Indexed by `TCursor`, so the entries must stay in the order of its values.
    const wchar_t* const names[] = {IDC_ARROW, IDC_ARROW, IDC_IBEAM, IDC_HAND, IDC_WAIT, IDC_SIZEWE};
    return LoadCursorW(nullptr, names[cursor]);
}

}  // namespace kv
