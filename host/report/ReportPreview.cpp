#include "host/report/ReportPreview.h"

namespace kv {
namespace {

constexpr TColor kDeskColor = Rgb(226, 229, 233);
constexpr TColor kPageEdgeColor = Rgb(190, 195, 202);
constexpr TColor kShadowColor = Rgb(207, 211, 217);
constexpr int kShadowWidth = 3;
constexpr int kDeskMargin = 16;
constexpr int kLineStep = 24;
constexpr int kWheelStep = 3 * kLineStep;

struct KeyCommand {
    WORD Key;
    int Bar;
    int Command;
};

constexpr KeyCommand kKeyCommands[] = {{VK_UP, SB_VERT, SB_LINEUP},     {VK_DOWN, SB_VERT, SB_LINEDOWN},
                                       {VK_PRIOR, SB_VERT, SB_PAGEUP},  {VK_NEXT, SB_VERT, SB_PAGEDOWN},
                                       {VK_HOME, SB_VERT, SB_TOP},      {VK_END, SB_VERT, SB_BOTTOM},
                                       {VK_LEFT, SB_HORZ, SB_LINELEFT}, {VK_RIGHT, SB_HORZ, SB_LINERIGHT}};

}  // namespace

TReportPreview::TReportPreview(TReportPage page) : page_{std::move(page)} {
    ControlStyle.Include(csOpaque);
    DoubleBuffered = true;
}

void TReportPreview::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL;
}

void TReportPreview::CreateWnd() {
    TCustomControl::CreateWnd();
    parentWatch_.emplace(GetParentWindow(), Handler(this, &TReportPreview::HandleParentMessage));
    BringToFront();
    FillParent();
    UpdateBars();
    TakeFocusFromParent();
}

void TReportPreview::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_SIZE: UpdateBars(); break;
        case WM_HSCROLL: return Scroll(SB_HORZ, LOWORD(message.WParam));
        case WM_VSCROLL: return Scroll(SB_VERT, LOWORD(message.WParam));
        case WM_MOUSEWHEEL: return HandleWheel(message);
        case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
        case CN_KEYDOWN: return PassDialogKeyToParent(message);
    }
    TCustomControl::WndProc(message);
}

void TReportPreview::Paint() {
    const TRect page = PageBounds().Offset(-BarState(SB_HORZ).nPos, -BarState(SB_VERT).nPos);
    Canvas().FillRect(GetClientRect(), kDeskColor);
    Canvas().FillRect(page.Offset(kShadowWidth, kShadowWidth), kShadowColor);
    Canvas().FillRect(page.Inflated(1, 1), kPageEdgeColor);
    page_.Draw(Canvas(), page);
}

void TReportPreview::KeyDown(WORD& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    const KeyCommand* const command = std::ranges::find(kKeyCommands, key, &KeyCommand::Key);
    if (command == std::end(kKeyCommands)) return;
    Scroll(command->Bar, command->Command);
    key = 0;
}

void TReportPreview::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    SetFocus();
    TCustomControl::MouseDown(button, shift, at);
}

void TReportPreview::HandleParentMessage(UINT msg) {
    if (msg == WM_SIZE) FillParent();
    if (msg == WM_SETFOCUS) TakeFocusFromParent();
}

void TReportPreview::FillParent() {
    TRect client;
    ::GetClientRect(GetParentWindow(), client.Native());
    SetBoundsRect(client);
}

void TReportPreview::TakeFocusFromParent() {
    if (GetFocus() == GetParentWindow()) SetFocus();
}

/// The preview is on no form, so Tab could not otherwise leave it, nor Esc close the window.
void TReportPreview::PassDialogKeyToParent(TMessage& message) {
    TWinControl* const parent = FindNearestControl(GetParentWindow());
    if (parent && (message.WParam == VK_TAB || message.WParam == VK_ESCAPE)) parent->Dispatch(message);
}

TRect TReportPreview::PageBounds() const {
    const TSize size = page_.SizeFor(ClientWidth() - 2 * kDeskMargin);
    return Bounds(std::max((ClientWidth() - size.cx) / 2, kDeskMargin), kDeskMargin, size.cx, size.cy);
}

SCROLLINFO TReportPreview::BarState(int bar) const {
    SCROLLINFO state{sizeof state, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(WindowIfAny(), bar, &state);
    return state;
}

void TReportPreview::SetBarRange(int bar, int extent, int visible) {
    const SCROLLINFO range{
        sizeof range, SIF_RANGE | SIF_PAGE, 0, extent - 1, static_cast<UINT>(visible), 0, 0};
    SetScrollInfo(WindowIfAny(), bar, &range, TRUE);
}

/// A bar that comes or goes changes the client area, and so brings us here again.
void TReportPreview::UpdateBars() {
    SetBarRange(SB_VERT, PageBounds().Bottom + kDeskMargin, ClientHeight());
    SetBarRange(SB_HORZ, PageBounds().Right + kDeskMargin, ClientWidth());
    Invalidate();
}

void TReportPreview::Scroll(int bar, int command) {
    const SCROLLINFO state = BarState(bar);
    const int pageStep = std::max(static_cast<int>(state.nPage) - kLineStep, kLineStep);
    switch (command) {
        case SB_LINEUP: return ScrollTo(bar, state.nPos - kLineStep);
        case SB_LINEDOWN: return ScrollTo(bar, state.nPos + kLineStep);
        case SB_PAGEUP: return ScrollTo(bar, state.nPos - pageStep);
        case SB_PAGEDOWN: return ScrollTo(bar, state.nPos + pageStep);
        case SB_TOP: return ScrollTo(bar, state.nMin);
        case SB_BOTTOM: return ScrollTo(bar, state.nMax);
        case SB_THUMBTRACK: return ScrollTo(bar, state.nTrackPos);
    }
}

/// The bar keeps the position, and keeps it within its range.
void TReportPreview::ScrollTo(int bar, int position) {
    SetScrollPos(WindowIfAny(), bar, position, TRUE);
    Invalidate();
}

void TReportPreview::HandleWheel(const TMessage& message) {
    const int distance = MulDiv(GET_WHEEL_DELTA_WPARAM(message.WParam), kWheelStep, WHEEL_DELTA);
    ScrollTo(SB_VERT, BarState(SB_VERT).nPos - distance);
}

}  // namespace kv
