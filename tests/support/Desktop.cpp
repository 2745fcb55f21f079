/*
 * Plays the user through `SendInput` and handles the resulting messages before returning, so that
 * a caller can check the effect at once. Screen contents are read back as single pixels, byte rows
 * or PNG files. Scripts for modal forms wait in one shared list, from which the application's idle
 * handler takes the one that fits the current nesting. The fixtures frame each test with a census
 * and collect the exceptions that reach the application.
 */
#include "tests/support/Desktop.h"

#include <algorithm>

#include "platform/forms/Bitmap.h"
#include "tests/support/PngWriter.h"

namespace kv {
namespace {

/// Only a failing test ever waits this long.
constexpr ULONGLONG kPatience = 30'000;
constexpr DWORD kPollInterval = 5;
constexpr TRect kFormBounds{100, 80, 740, 560};

/// Presses carry a time of our own, so that how fast the machine is never decides what is a double click.
DWORD pressTime = 1;

// Holds the scripts that have not run, oldest first. `RunNext` or the destructor takes each
// pointer out, so none outlives its object.
std::vector<WhenModal*> waitingScripts;

void SendMouse(DWORD flags, DWORD data = 0) {
    INPUT input{INPUT_MOUSE, {}};
    // The system would replace a time stamp of 0 with its own clock, which is why `pressTime`
    // starts at 1.
    input.mi = {0, 0, data, flags, pressTime, 0};
    SendInput(1, &input, sizeof input);
    Pump();
}

void SendKey(WORD key, WORD scan, DWORD flags) {
    INPUT input{INPUT_KEYBOARD, {}};
    input.ki = {key, scan, flags, 0, 0};
    SendInput(1, &input, sizeof input);
    Pump();
}

void SendVirtualKey(WORD key, DWORD flags) {
    // The navigation keys would otherwise count as those of the number pad.
    if (key >= VK_PRIOR && key <= VK_DELETE) flags |= KEYEVENTF_EXTENDEDKEY;
    SendKey(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags);
}

void WithModifiers(TShiftState shift, const std::function<void()>& action) {
    constexpr std::pair<TShiftKey, WORD> kModifiers[] = {
        {ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};
    for (const auto& [flag, key] : kModifiers)
        if (shift.Has(flag)) HoldKey(key);
    action();
    for (const auto& [flag, key] : kModifiers)
        if (shift.Has(flag)) ReleaseKey(key);
}

TBitmap Capture(TRect area) {
    Pump();
    // GDI batches drawing calls; flushing puts this thread's paints on the screen before it is
    // copied.
    GdiFlush();
    TBitmap image{area.Width(), area.Height()};
    const WindowDC screen;
    CopyPixels(image.Canvas().Handle(), {0, 0, area.Width(), area.Height()}, screen.Get(), area);
    return image;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + kPatience;
    for (Pump(); !done(); Pump()) {
        if (GetTickCount64() > deadline) {
            ADD_FAILURE() << "The awaited condition never came true";
            return false;
        }
        // Wakes for any input, or after the poll interval, so a condition that another thread
        // fulfils without a message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
    }
    return true;
}

void Pump() {
    Application().ProcessMessages();
}

void ShowAndWait(TForm& form) {
    form.Show();
    const HWND window = form.ParentForm()->Handle();
    // The display may report the loss of the focus of a window that was hidden just before only once it
    // has been shown again, so the request is repeated until it holds.
    WaitUntil([window] {
        if (GetActiveWindow() != window) SetForegroundWindow(window);
        return GetActiveWindow() == window;
    });
}

TPoint CenterOf(const TControl& control) {
    return {control.ClientWidth() / 2, control.ClientHeight() / 2};
}

void MoveMouse(TControl& control, std::optional<TPoint> at) {
    MoveMouseOnScreen(control.ClientToScreen(at.value_or(CenterOf(control))));
}

void MoveMouseOnScreen(TPoint at) {
    SetCursorPos(at.X, at.Y);
    SendMouse(MOUSEEVENTF_MOVE);
}

void PressMouse(TMouseButton button) {
    constexpr DWORD kFlags[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
    // With a double-click time of 500 ms the stamps run 1001, 2001, 3001: always further apart
    // than a double click allows.
    pressTime += 2 * GetDoubleClickTime();
    SendMouse(kFlags[button]);
}

void ReleaseMouse(TMouseButton button) {
    constexpr DWORD kFlags[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
    SendMouse(kFlags[button]);
}

void Click(TControl& control, std::optional<TPoint> at, TShiftState shift) {
    MoveMouse(control, at);
    WithModifiers(shift, [] {
        PressMouse();
        ReleaseMouse();
    });
}

void DoubleClick(TControl& control, std::optional<TPoint> at) {
    Click(control, at);
    // Goes round `PressMouse` to leave `pressTime` alone: the second press bears the same stamp as
    // the first, so 0 ms lie between them.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ReleaseMouse();
}

void TurnWheel(int notches) {
    // Two notches towards the user give -240, which wraps in the DWORD and is read back as a
    // signed number.
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
}

void HoldKey(WORD key) {
    SendVirtualKey(key, 0);
}

void ReleaseKey(WORD key) {
    SendVirtualKey(key, KEYEVENTF_KEYUP);
}

void PressKey(WORD key, TShiftState shift) {
    WithModifiers(shift, [key] {
        HoldKey(key);
        ReleaseKey(key);
    });
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text) {
        // In Unicode mode the key is 0 and the scan field carries the UTF-16 unit. A character
        // beyond 16 bits is sent as its two surrogates.
        SendKey(0, character, KEYEVENTF_UNICODE);
        SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

void TypeText(StringView text) {
    TypeText(ToWide(text));
}

void Retype(TControl& edit, StringView text) {
    Click(edit);
    PressKey(VK_HOME, {ssCtrl});
    PressKey(VK_END, {ssCtrl, ssShift});
    PressKey(VK_DELETE);
    TypeText(text);
}

void TabAndType(int stops, std::wstring_view text) {
    for (int stop = 0; stop < stops; ++stop) {
        // The Tab comes first, so the control that has the focus at the start gets no text.
        PressKey(VK_TAB);
        TypeText(text);
    }
}

void SetClipboardText(std::wstring_view text) {
    if (!WaitUntil([] { return OpenClipboard(nullptr); })) return;
    const Finally close{CloseClipboard};
    EmptyClipboard();
    // The extra, zeroed character is the terminator that the clipboard format requires: "ab" takes
    // 3 * 2 = 6 bytes.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(wchar_t));
    std::ranges::copy(text, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);  // the clipboard owns the memory now
}

TColor PixelAt(TControl& control, TPoint at) {
    Pump();
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    // Through the top-level window, whose picture is complete before the display has it.
    const HWND top = GetAncestor((windowed ? windowed : control.GetParent())->Handle(), GA_ROOT);
    TRect frame{};
    GetWindowRect(top, frame.Native());
    // A window DC starts at the corner of the frame, not of the client area. With the frame at
    // (100, 80), screen point (110, 95) becomes (10, 15).
    const TPoint point = control.ClientToScreen(at) - frame.TopLeft();
    const HDC dc = GetDCEx(top, nullptr, DCX_WINDOW | DCX_CACHE);
    const Finally release{[&] { ReleaseDC(top, dc); }};
    return GetPixel(dc, point.X, point.Y);
}

void SaveScreenshot(TControl& control, const String& path, int margin) {
    const TPoint origin = control.ClientOrigin();
    SavePng(Capture(control.GetClientRect().Offset(origin.X, origin.Y).Inflated(margin, margin)), path);
}

std::vector<std::uint8_t> ScreenPixels(TControl& control) {
    const TPoint origin = control.ClientOrigin();
    TBitmap image = Capture(control.GetClientRect().Offset(origin.X, origin.Y));
    image.SetPixelFormat(pf24bit);
    const int rowBytes = image.BytesPerPixel() * image.Width();
    std::vector<std::uint8_t> pixels;
    // Copies only the bytes of real pixels, without the padding that may end a bitmap row: 15
    // bytes for a width of 5. Padding would make equal pictures compare as different.
    for (int y = 0; y < image.Height(); ++y)
        pixels.insert(pixels.end(), image.ScanLine(y), image.ScanLine(y) + rowBytes);
    return pixels;
}

void SaveWindowScreenshot(TWinControl& window, const String& path) {
    RECT frame{};
    GetWindowRect(window.Handle(), &frame);
    SavePng(Capture({frame.left, frame.top, frame.right, frame.bottom}), path);
}

WhenModal::WhenModal(std::function<void(TForm&)> script, bool required)
    : script_{std::move(script)}, required_{required} {
    waitingScripts.push_back(this);
    Application().OnIdle = RunNext;
}

WhenModal::~WhenModal() {
    // Nothing is erased if `RunNext` already took the script, so only one that never ran counts as
    // a failure.
    if (std::erase(waitingScripts, this) > 0 && required_)
        ADD_FAILURE() << "The expected modal form never came up";
}

bool WhenModal::RunNext() {
    const auto& forms = Application().ModalForms();
    // A script is due when exactly one modal form more is up than when it was set up: one made
    // with none open runs at a count of 1, one made inside that form at 2. With no modal form the
    // subtraction wraps to a huge number that matches no script.
    const auto next = std::ranges::find(waitingScripts, forms.size() - 1, &WhenModal::outerForms_);
    if (next == waitingScripts.end()) return false;
    // Copied and taken off the list before it runs, because the script handles messages itself and
    // may come back here or add scripts of its own.
    const auto script = (*next)->script_;
    waitingScripts.erase(next);
    // The script may close and destroy the form, so it is looked at afterwards only if it still
    // exists.
    const Weak<TForm> form = forms.back();
    script(*form);
    if (form && form->ModalResult == mrNone) form->ModalResult = mrCancel;
    return true;
}

DesktopTest::DesktopTest() {
    Application().OnException = [this](TObject*, const std::exception& error) {
        errors_.push_back(error.what());
    };
    MoveMouseOnScreen({0, 0});
    // Counted last, so that whatever the set-up above creates belongs to the starting state.
    census_ = TakeCensus();
}

DesktopTest::~DesktopTest() {
    // Messages still waiting may raise exceptions, so they are handled while the handler, which
    // points to this object, is in place.
    Pump();
    Application().OnException = nullptr;
    EXPECT_EQ(errors_, TStringDynArray{}) << "Exceptions reached the application";
    EXPECT_EQ(TakeCensus(), census_) << "Objects, handles or windows were left behind";
}

// The base class takes its census before `form` is made and counts again after it is destroyed, so
// the form itself must leave nothing behind. Without a border its client area is the full 640 by
// 480 pixels.
FormTest::FormTest() {
    form->SetBorderStyle(bsNone);
    form->SetColor(clWhite);
    form->SetBoundsRect(kFormBounds);
    ShowAndWait(*form);
}

}  // namespace kv
