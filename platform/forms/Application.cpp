#include "platform/forms/Application.h"

#include "platform/forms/HintWindow.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Windowing.h"

namespace kv {
namespace {

constexpr int kHintDelay = 500;
/// A hint appears this far below the pointer's hot spot, clear of the arrow.
constexpr int kHintOffset = 20;

}  // namespace

void TApplication::Run() {
    MainForm->Show();
    while (!Terminated) HandleMessage();
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) continue;
}

void TApplication::HandleMessage() {
    if (!ProcessMessage() && !(OnIdle && OnIdle())) WaitMessage();
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::Minimize() {
    if (MainForm && MainForm->Showing()) ShowWindow(MainForm->Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
    if (MainForm && IsIconic(MainForm->WindowIfAny())) ShowWindow(MainForm->Handle(), SW_RESTORE);
}

void TApplication::HandleException(TObject* sender) noexcept {
    const auto report = [&](const std::exception& error) {
        if (const HWND holder = GetCapture()) SendMessageW(holder, WM_CANCELMODE, 0, 0);
        if (OnException) return Fire(OnException, sender, error);
        MessageBoxW(GetActiveWindow(), ToWide(error.what()).c_str(), nullptr, MB_OK | MB_ICONERROR);
    };
    IgnoreErrors([&] {
        try {
            throw;
        } catch (const std::exception& error) {
            report(error);
        } catch (...) {
            report(Exception{"未知错误。"});
        }
    });
}

bool TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        Terminated = true;
        return true;
    }
    const MessageScope scope;
    Guard([&] { TrackMouse(msg); });
    if (!OfferKey(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

/// Lets the form take Tab, the arrows and accelerators before they become characters.
bool TApplication::OfferKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_CHAR && msg.message != WM_SYSCHAR) return false;
    CancelHint();
    TWinControl* control = FindNearestControl(msg.hwnd);
    return control && control->Send(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

/// Tells controls when the pointer enters and leaves them.
void TApplication::TrackMouse(const MSG& msg) {
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN) CancelHint();
    if (msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE && msg.message != WM_MOUSELEAVE) return;

    TControl* control = FindControlAt(CursorPos(), false);
    if (const TControl* holder = GetCaptureControl(); holder && holder != control) control = nullptr;
    if (control && msg.message == WM_MOUSEMOVE) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, msg.hwnd, 0};
        TrackMouseEvent(&track);
    }
    if (control == mouseControl_) return;

    CancelHint();
    if (TControl* left = std::exchange(mouseControl_, control)) left->Perform(CM_MOUSELEAVE);
    if (mouseControl_) mouseControl_->Perform(CM_MOUSEENTER);
    if (!mouseControl_ || !mouseControl_->GetShowHint() || mouseControl_->Hint.empty()) return;
    hintTimer_ = mouseControl_->Create<TTimer>();
    hintTimer_->OnTimer = Handler(this, &TApplication::ShowHint);
    hintTimer_->Start(kHintDelay);
}

void TApplication::ShowHint() {
    CancelHint();
    hintWindow_ = mouseControl_->Create<THintWindow>();
    const TSize size = hintWindow_->CalcHintSize(mouseControl_->Hint);
    const TPoint at = CursorPos();
    hintWindow_->ActivateHint(Bounds(at.X, at.Y + kHintOffset, size.cx, size.cy), mouseControl_->Hint);
}

void TApplication::CancelHint() {
    if (hintTimer_) hintTimer_->Free();
    if (hintWindow_) hintWindow_->Free();
}

TApplication& Application() {
    static TApplication application;
    return application;
}

}  // namespace kv
