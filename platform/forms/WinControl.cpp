#include "platform/forms/WinControl.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Windowing.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"

// The window's life and its place in the tree of controls. Alignment, painting and messages have files of
// their own.

namespace kv {
namespace {

/// The control whose window is being created and has not had its first message yet.
TWinControl* nascent = nullptr;

UINT NextControlId() {
    static WORD last = 0;
    return ++last;
}

}  // namespace

const TClassInfo TWinControl::Info = Describe<TWinControl, TControl>("TWinControl", "WinControl");

void TWinControl::BeforeDestruction() {
    SetParent(nullptr);
    DestroyHandle();
    while (!controls_.empty()) RemoveControl(*controls_.back());
    TControl::BeforeDestruction();
}

HWND TWinControl::Handle() {
    if (!window_ && parent_) parent_->Handle();
    if (!window_) CreateHandle();
    return window_.Get();
}

LRESULT TWinControl::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(Handle(), msg, wParam, lParam);
}

void TWinControl::Post(UINT msg, WPARAM wParam, LPARAM lParam) {
    PostMessageW(Handle(), msg, wParam, lParam);
}

void TWinControl::SetParentWindow(HWND value) {
    if (parent_ || !Changes(parentWindow_, value)) return;
    DestroyHandle();
    UpdateControlState();
}

bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this) control = control->parent_;
    return control != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint at, bool allowDisabled, bool allowWindowed) {
    const auto find = [&](bool windowed) -> TControl* {
        for (auto next = controls_.rbegin(); next != controls_.rend(); ++next) {
            TControl& child = **next;
            if (!child.bounds_.Contains(at) || !child.TakesRoom() || !(allowDisabled || child.enabled_))
                continue;
            if ((dynamic_cast<TWinControl*>(&child) != nullptr) != windowed) continue;
            if (child.Perform(CM_HITTEST, 0, PointToLParam(at - child.bounds_.TopLeft()))) return &child;
        }
        return nullptr;
    };
    // A window covers every windowless control, whatever their order.
    TControl* found = allowWindowed ? find(true) : nullptr;
    return found ? found : find(false);
}

TControl* TWinControl::FindChildControl(StringView name) const {
    for (TControl* child : controls_) {
        if (child->GetName() == name) return child;
        if (const auto* windowed = dynamic_cast<TWinControl*>(child))
            if (TControl* found = windowed->FindChildControl(name)) return found;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
    for (const auto& child : std::vector<Weak<TControl>>{controls_.begin(), controls_.end()}) {
        if (child) child->Dispatch(message);
        if (message.Result != 0) return;
    }
}

bool TWinControl::CanFocus() const {
    const TForm* form = ParentForm();
    for (const TWinControl* control = this; control && control != form; control = control->parent_)
        if (!control->visible_ || !control->enabled_) return false;
    return form || window_;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) return;
    if (TForm* form = ParentForm())
        form->SetActiveControl(this);
    else
        ::SetFocus(Handle());
}

int TWinControl::GetTabOrder() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->tabList_, this) - parent_->tabList_.begin())
                   : -1;
}

void TWinControl::SetTabOrder(int value) {
    if (!parent_) return;
    auto& list = parent_->tabList_;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(value, 0, static_cast<int>(list.size())), this);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> list;
    for (TWinControl* child : tabList_) {
        list.push_back(child);
        std::ranges::copy(child->TabOrderList(), std::back_inserter(list));
    }
    return list;
}

void TWinControl::SetCtl3D(bool value) {
    parentCtl3D_ = false;
    if (Changes(ctl3D_, value)) Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetBorderWidth(int value) {
    if (!Changes(borderWidth_, value)) return;
    if (window_)
        SetWindowPos(window_.Get(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Realign();
}

void TWinControl::SetParentBackground(bool value) {
    if (Changes(parentBackground_, value)) Invalidate();
}

TRect TWinControl::GetClientRect() const {
    TRect rect{0, 0, std::max(bounds_.Width() - 2 * borderWidth_, 0),
               std::max(bounds_.Height() - 2 * borderWidth_, 0)};
    if (window_) ::GetClientRect(window_.Get(), rect.Native());
    return rect;
}

TPoint TWinControl::ClientOrigin() {
    TPoint origin{};
    ::ClientToScreen(Handle(), origin.Native());
    return origin;
}

String TWinControl::GetText() const {
    return window_ ? WindowText(window_.Get()) : text_;
}

void TWinControl::SetText(const String& value) {
    if (value == TWinControl::GetText()) return;
    text_ = value;
    if (window_) SetWindowTextW(window_.Get(), ToWide(value).c_str());
    Perform(CM_TEXTCHANGED);
}

void TWinControl::BringToFront() {
    TControl::BringToFront();
    if (window_) SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TWinControl::Invalidate() {
    if (window_) InvalidateRect(window_.Get(), nullptr, !ControlStyle.Has(csOpaque));
}

void TWinControl::Update() {
    if (window_) UpdateWindow(window_.Get());
}

void TWinControl::ApplyBounds(const TRect& bounds) {
    bounds_ = bounds;
    if (!window_) return Realign();
    SetWindowPos(window_.Get(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::CreateHandle() {
    CreateWnd();
    PlaceInZOrder();
    Realign();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) && !params.WndParent)
        throw EInvalidOperation{Format("Control '%s' has no parent window", GetName())};
    CreateWindowHandle(params);
    if (params.SystemClass) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), TRUE);
    SyncBounds();
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Caption = text_;
    params.Bounds = bounds_;
    params.WndParent = parent_ ? parent_->Handle() : parentWindow_;
    params.ClassStyle = CS_HREDRAW | CS_VREDRAW | (ControlStyle.Has(csDoubleClicks) ? CS_DBLCLKS : 0);
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle.Has(csAcceptsControls) || !controls_.empty()) params.Style |= WS_CLIPCHILDREN;
    if (!enabled_) params.Style |= WS_DISABLED;
    if (TabStop) params.Style |= WS_TABSTOP;
    if (UseRightToLeftAlignment()) params.ExStyle |= WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    const TWindowClass& windowClass = WindowClassFor(params, WindowProcedure);
    classProcedure_ = windowClass.Inherited;
    id_ = params.Style & WS_CHILD ? NextControlId() : 0;
    const ScopedValue creating{nascent, this};
    if (!CreateWindowExW(params.ExStyle, windowClass.Name.c_str(), ToWide(params.Caption).c_str(),
                         params.Style, params.Bounds.Left, params.Bounds.Top, params.Bounds.Width(),
                         params.Bounds.Height(), params.WndParent, reinterpret_cast<HMENU>(UINT_PTR{id_}),
                         ThisModule(), nullptr))
        RaiseLastOSError();
}

void TWinControl::DestroyHandle() {
    if (!window_) return;
    for (TWinControl* child : std::vector{tabList_}) child->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    text_ = TWinControl::GetText();
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
    // The handle is needed until the window's last message, which lets go of it.
    DestroyWindow(window_.Get());
}

void TWinControl::RecreateWnd() {
    if (!window_) return;
    const Weak<TWinControl> focused{
        ContainsControl(FindNearestControl(GetFocus())) ? FindNearestControl(GetFocus()) : nullptr};
    DestroyHandle();
    Handle();
    UpdateControlState();
    if (focused && focused->window_) ::SetFocus(focused->window_.Get());
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    Weak<TWinControl> control = FindControl(window);
    if (!control && nascent) {
        control = std::exchange(nascent, nullptr);
        control->window_ = WindowHandle{window};
        BindWindow(window, control);
    }
    if (!control) return DefWindowProcW(window, msg, wParam, lParam);

    const MessageScope scope;
    TMessage message{msg, wParam, lParam};
    Application().Guard([&] {
        if (!control->Intercept(message)) control->Dispatch(message);
    });
    if (msg == WM_NCDESTROY) {
        BindWindow(window, nullptr);
        if (control) control->ForgetWindow();
    }
    return message.Result;
}

void TWinControl::ForgetWindow() {
    window_.Release();
    showing_ = false;
    TControlCanvas::ReleaseBorrowed(0);
}

/// Takes over what Windows, or the user, made of the bounds.
void TWinControl::SyncBounds() {
    const HWND window = window_.Get();
    if (IsIconic(window)) return;
    TRect actual{};
    GetWindowRect(window, actual.Native());
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(actual.Native()), 2);
    const bool resized = actual.Width() != bounds_.Width() || actual.Height() != bounds_.Height();
    if (!Changes(bounds_, actual)) return;
    RequestAlign();
    if (resized && !IsLoading()) Resize();
}

/// Windows puts a new child behind its siblings; ours belongs where the list of controls has it.
void TWinControl::PlaceInZOrder() {
    if (!parent_) return;
    HWND inFront = HWND_TOP;
    for (auto next = parent_->controls_.rbegin(); *next != this; ++next)
        if (const auto* sibling = dynamic_cast<TWinControl*>(*next); sibling && sibling->window_)
            inFront = sibling->window_.Get();
    SetWindowPos(window_.Get(), inFront, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::InsertControl(TControl& control) {
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (windowed) {
        windowed->DestroyHandle();  // it may have had a window of another kind
        tabList_.push_back(windowed);
    }
    controls_.push_back(&control);
    control.parent_ = this;
    control.RememberAnchors();
    for (const UINT inherited : {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED,
                                 CM_PARENTBIDIMODECHANGED, CM_PARENTCTL3DCHANGED})
        control.Perform(inherited);
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(&control), TRUE);
    AlignControl(&control);
    if (windowed)
        windowed->UpdateControlState();
    else
        control.Invalidate();
}

void TWinControl::RemoveControl(TControl& control) {
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(&control), FALSE);
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        windowed->LeaveFocus();
        windowed->DestroyHandle();
        std::erase(tabList_, windowed);
    } else {
        control.Invalidate();
    }
    std::erase(controls_, &control);
    control.parent_ = nullptr;
    Realign();
}

/// Shows or hides the window, provided that everything above it is showing.
void TWinControl::UpdateControlState() {
    for (const TWinControl* above = parent_; above; above = above->parent_)
        if (!above->showing_) return;
    if (parent_ || parentWindow_ || window_ || ParentForm()) UpdateShowing();
}

void TWinControl::UpdateShowing() {
    const bool show = TakesRoom();
    if (show) {
        Handle();
        for (const auto& child : std::vector<Weak<TWinControl>>{tabList_.begin(), tabList_.end()})
            if (child) child->UpdateShowing();
    }
    if (window_ && Changes(showing_, show)) Perform(CM_SHOWINGCHANGED);
}

void TWinControl::LeaveFocus() {
    if (TForm* form = parent_ ? parent_->ParentForm() : nullptr) form->DefocusControl(*this);
}

}  // namespace kv
