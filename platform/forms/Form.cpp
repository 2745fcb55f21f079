#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/Bitmap.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Windowing.h"
#include "platform/rtl/ClassInfo.h"

namespace kv {
namespace {

constexpr TSize kInitialSize{320, 240};
constexpr int kScreenDpi = 96;

void SetOwnerWindow(HWND window, HWND owner) {
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

/// Disables the thread's other windows for as long as it lives.
class [[nodiscard]] OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND except) {
        for (const HWND window : TopLevelWindows())
            if (window != except && IsWindowVisible(window) && IsWindowEnabled(window))
                windows_.push_back(window);
        for (const HWND window : windows_) EnableWindow(window, FALSE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    ~OtherWindowsDisabled() {
        for (const HWND window : windows_) EnableWindow(window, TRUE);
    }

private:
    std::vector<HWND> windows_;
};

}  // namespace

const TClassInfo TForm::Info = Describe<TForm, TWinControl>("TForm", "Form");

TForm::TForm() {
    ControlStyle.Include(csAcceptsControls);
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBoundsRect({0, 0, kInitialSize.cx, kInitialSize.cy});
}

void TForm::AfterConstruction() {
    TCustomControl::AfterConstruction();
    Load([this] { LoadLayout(); });
    created_ = true;
    Application().Guard([this] { DoCreate(); });
}

void TForm::BeforeDestruction() {
    Hide();
    if (created_) Application().Guard([this] { DoDestroy(); });
    TCustomControl::BeforeDestruction();
}

void TForm::Show() {
    const Weak<TForm> self{this};
    SetVisible(true);
    if (self) BringToFront();
}

TModalResult TForm::ShowModal() {
    if (GetVisible() || !GetEnabled() || !IsTopLevel())
        throw EInvalidOperation{"Cannot make a visible window modal"};
    if (const HWND holder = GetCapture()) SendMessageW(holder, WM_CANCELMODE, 0, 0);
    ReleaseCapture();

    TApplication& application = Application();
    const Weak<TForm> self{this};
    const HWND previous = GetActiveWindow();
    std::optional<OtherWindowsDisabled> disabled;
    modal_ = true;
    application.modalForms_.push_back(self);
    const Finally end{[&] {
        application.modalForms_.pop_back();
        // First, or Windows would find none of our windows to activate and turn to another program.
        disabled.reset();
        if (self) Hide();
        if (self) modal_ = false;
        if (IsWindowVisible(previous)) SetActiveWindow(previous);
    }};

    ModalResult = mrNone;
    Show();
    if (self) disabled.emplace(Handle());
    while (self && !application.Terminated) {
        if (ModalResult == mrNone) {
            application.HandleMessage();
            continue;
        }
        bool closing = false;
        application.Guard([&] { closing = MayClose(); });
        if (!self) break;
        if (closing) return ModalResult;
        ModalResult = mrNone;
    }
    return mrCancel;
}

void TForm::Close() {
    if (modal_) {
        ModalResult = mrCancel;
    } else if (MayClose()) {
        if (this == Application().MainForm)
            Application().Terminate();
        else
            Hide();
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    return canClose;
}

void TForm::Print() {
    const TPrinterList printers = ListPrinters();
    if (printers.Names.empty()) throw EInvalidOperation{"没有可用的打印机。"};
    TBitmap image{ClientWidth(), ClientHeight()};
    PaintTo(image.Canvas().Handle());

    const MemoryDC printer{
        CreateDCW(nullptr, ToWide(printers.Names[printers.DefaultIndex]).c_str(), nullptr, nullptr)};
    const HDC dc = printer.Get();
    const WideString title = ToWide(GetCaption());
    const DOCINFOW document{sizeof document, title.c_str(), nullptr, nullptr, 0};
    if (!dc || StartDocW(dc, &document) <= 0 || StartPage(dc) <= 0) RaiseLastOSError();
    StretchBlt(dc, 0, 0, MulDiv(ClientWidth(), GetDeviceCaps(dc, LOGPIXELSX), kScreenDpi),
               MulDiv(ClientHeight(), GetDeviceCaps(dc, LOGPIXELSY), kScreenDpi), image.Canvas().Handle(), 0,
               0, ClientWidth(), ClientHeight(), SRCCOPY);
    if (EndPage(dc) <= 0 || EndDoc(dc) <= 0) RaiseLastOSError();
}

void TForm::BeginMove() {
    ReleaseCapture();
    Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, PointToLParam(CursorPos()));
}

void TForm::SetBorderStyle(TBorderStyle value) {
    const TRect client = GetClientRect();
    if (!Changes(borderStyle_, value)) return;
    RecreateWnd();
    SetClientSize(client.Right, client.Bottom);
}

TWindowState TForm::GetWindowState() const {
    if (!Showing() || !IsTopLevel()) return windowState_;
    return IsIconic(WindowIfAny()) ? wsMinimized : IsZoomed(WindowIfAny()) ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState value) {
    if (value < wsNormal || value > wsMaximized || value == GetWindowState()) return;
    windowState_ = value;
    if (Showing() && IsTopLevel()) ShowInState();
}

TRect TForm::GetClientRect() const {
    if (HandleAllocated() && !IsIconic(WindowIfAny())) return TCustomControl::GetClientRect();
    DWORD style = 0, exStyle = 0;
    AddFrameStyles(style, exStyle);
    TRect frame{};
    AdjustWindowRectEx(frame.Native(), style, FALSE, exStyle);
    return {0, 0, BoundsRect().Width() - frame.Width(), BoundsRect().Height() - frame.Height()};
}

void TForm::SetParent(TWinControl* value) {
    if (value == GetParent()) return;
    activeControl_ = enteredControl_ = nullptr;
    TCustomControl::SetParent(value);
}

void TForm::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_CLOSE: return Close();
        case WM_ACTIVATE: return HandleActivate(message);
        case WM_GETMINMAXINFO: return HandleMinMaxInfo(*message.Pointer<MINMAXINFO>());
        case CM_DIALOGKEY: return HandleDialogKey(message);
        case CM_SHOWINGCHANGED: return HandleShowingChanged(message);
        default: return TCustomControl::WndProc(message);
    }
}

void TForm::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (params.WndParent) return;
    params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
    AddFrameStyles(params.Style, params.ExStyle);
    if (FormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    if (AlphaBlend || TransparentColor) params.ExStyle |= WS_EX_LAYERED;
}

void TForm::CreateWnd() {
    TCustomControl::CreateWnd();
    if (AlphaBlend || TransparentColor)
        SetLayeredWindowAttributes(Handle(), ColorToRGB(TransparentColorValue), AlphaBlendValue,
                                   (AlphaBlend ? LWA_ALPHA : 0) | (TransparentColor ? LWA_COLORKEY : 0));
}

void TForm::DestroyWindowHandle() {
    // Windows would destroy the windows that this one owns along with it.
    for (const HWND other : TopLevelWindows())
        if (GetWindow(other, GW_OWNER) == WindowIfAny() && FindControl(other))
            SetOwnerWindow(other, GetWindow(WindowIfAny(), GW_OWNER));
    TCustomControl::DestroyWindowHandle();
}

void TForm::AddFrameStyles(DWORD& style, DWORD& exStyle) const {
    if (borderStyle_ == bsNone || !IsTopLevel()) return;
    style |= WS_CAPTION;
    if (BorderIcons.Has(biSystemMenu)) style |= WS_SYSMENU;
    if (borderStyle_ == bsSizeable) style |= WS_THICKFRAME;
    if (borderStyle_ == bsDialog) exStyle |= WS_EX_DLGMODALFRAME;
    if (borderStyle_ == bsToolWindow) exStyle |= WS_EX_TOOLWINDOW;
    if (borderStyle_ != bsSingle && borderStyle_ != bsSizeable) return;
    if (BorderIcons.Has(biMinimize)) style |= WS_MINIMIZEBOX;
    if (BorderIcons.Has(biMaximize)) style |= WS_MAXIMIZEBOX;
}

void TForm::HandleShowingChanged(TMessage& message) {
    const Weak<TForm> self{this};
    if (Showing() && IsTopLevel()) MoveToPosition();
    Application().Guard([this] { Showing() ? DoShow() : DoHide(); });
    if (!self) return;
    if (!IsTopLevel())
        TCustomControl::WndProc(message);
    else if (Showing())
        ShowTopLevel();
    else
        HideTopLevel();
}

/// The window that is active owns the form while it shows, so the form stays in front of it.
void TForm::ShowTopLevel() {
    const TForm* main = Application().MainForm;
    HWND owner = GetActiveWindow();
    if (!IsWindowVisible(owner) && main) owner = main->WindowIfAny();
    if (this != main && owner != Handle()) SetOwnerWindow(Handle(), owner);
    ShowInState();
}

void TForm::HideTopLevel() {
    windowState_ = IsZoomed(Handle()) ? wsMaximized : wsNormal;
    ShowWindow(Handle(), SW_HIDE);
    SetOwnerWindow(Handle(), nullptr);
}

void TForm::ShowInState() {
    constexpr int kCommands[] = {SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED};
    const bool passive = GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_NOACTIVATE;
    ShowWindow(Handle(), passive ? SW_SHOWNA : kCommands[windowState_]);
}

void TForm::MoveToPosition() {
    if (Position == poDesigned) return;
    const TForm* main = Application().MainForm;
    const bool overMain = Position == poMainFormCenter && main && main != this && main->Showing();
    const TRect around = overMain ? main->BoundsRect() : WorkArea();
    const int width = BoundsRect().Width(), height = BoundsRect().Height();
    const TRect centred = Bounds(around.Left + (around.Width() - width) / 2,
                                 around.Top + (around.Height() - height) / 2, width, height);
    SetBoundsRect(MovedOntoScreen(centred));
}

bool TForm::MayClose() {
    if (!CloseQuery()) return false;
    TCloseAction action = caHide;
    Fire(OnClose, this, action);
    return action != caNone;
}

void TForm::HandleActivate(TMessage& message) {
    if (LOWORD(message.WParam) == WA_INACTIVE) {
        Perform(CM_DEACTIVATE);
        return;
    }
    const Weak<TForm> self{this};
    if (!IsIconic(Handle())) FocusActiveControl();
    if (self) Perform(CM_ACTIVATE);
}

void TForm::HandleMinMaxInfo(MINMAXINFO& info) {
    const auto limit = [](LONG& track, int constraint) {
        if (constraint > 0) track = constraint;
    };
    limit(info.ptMinTrackSize.x, GetConstraints().MinWidth);
    limit(info.ptMinTrackSize.y, GetConstraints().MinHeight);
    limit(info.ptMaxTrackSize.x, GetConstraints().MaxWidth);
    limit(info.ptMaxTrackSize.y, GetConstraints().MaxHeight);
}

TRect WorkArea() {
    TRect area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, area.Native(), 0);
    return area;
}

TRect MovedOntoScreen(TRect rect) {
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromRect(rect.Native(), MONITOR_DEFAULTTONEAREST), &monitor);
    const TRect area = ToRect(monitor.rcWork);
    rect = rect.Offset(std::min(area.Right - rect.Right, 0), std::min(area.Bottom - rect.Bottom, 0));
    return rect.Offset(std::max(area.Left - rect.Left, 0), std::max(area.Top - rect.Top, 0));
}

}  // namespace kv
