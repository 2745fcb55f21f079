#include "platform/forms/Windowing.h"

#include <map>
#include <unordered_map>

#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

std::unordered_map<HWND, TWinControl*> controlsByWindow;
/// The windowless control, if any, for which the capturing window holds the mouse.
Weak<TControl> windowlessCapture;
int messageDepth = 0;

/// Windows keeps a library's classes after it is unloaded, so they are removed here.
struct WindowClasses : std::map<WideString, TWindowClass> {
    ~WindowClasses() {
        for (const auto& [name, windowClass] : *this) UnregisterClassW(name.c_str(), ThisModule());
    }
} windowClasses;

WNDCLASSEXW ClassToExtend(const wchar_t* systemClass) {
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    if (!systemClass) {
        info.lpfnWndProc = DefWindowProcW;
        info.hCursor = CursorHandle(crArrow);
    } else if (!GetClassInfoExW(nullptr, systemClass, &info)) {
        RaiseLastOSError();
    }
    return info;
}

}  // namespace

void BindWindow(HWND window, TWinControl* control) {
    if (control)
        controlsByWindow[window] = control;
    else
        controlsByWindow.erase(window);
}

TWinControl* FindControl(HWND window) {
    const auto found = controlsByWindow.find(window);
    return found == controlsByWindow.end() ? nullptr : found->second;
}

TWinControl* FindNearestControl(HWND window) {
    for (; window; window = GetAncestor(window, GA_PARENT))
        if (TWinControl* control = FindControl(window)) return control;
    return nullptr;
}

TControl* FindControlAt(TPoint screen, bool allowDisabled) {
    TControl* found = FindNearestControl(WindowFromPoint(*screen.Native()));
    // Windows skips disabled windows and knows nothing of windowless controls.
    while (auto* parent = dynamic_cast<TWinControl*>(found)) {
        TControl* child = parent->ControlAtPos(parent->ScreenToClient(screen), allowDisabled, allowDisabled);
        if (!child) break;
        found = child;
    }
    return found;
}

TControl* GetCaptureControl() {
    TWinControl* holder = FindControl(GetCapture());
    if (holder && windowlessCapture && windowlessCapture->GetParent() == holder) return windowlessCapture;
    return holder;
}

void SetCaptureControl(TControl* control) {
    auto* holder = dynamic_cast<TWinControl*>(control);
    windowlessCapture = holder ? nullptr : control;
    if (control && !holder) holder = control->GetParent();
    if (holder)
        SetCapture(holder->Handle());
    else
        ReleaseCapture();
}

std::vector<HWND> TopLevelWindows() {
    struct Collector {
        static BOOL CALLBACK Add(HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        }
    };
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collector::Add, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

const TWindowClass& WindowClassFor(const TCreateParams& params, WNDPROC procedure) {
    const WideString name = ToWide(Format("Kelvora.%x.", params.ClassStyle)) +
                            (params.SystemClass ? params.SystemClass : L"Window");
    if (const auto known = windowClasses.find(name); known != windowClasses.end()) return known->second;

    WNDCLASSEXW info = ClassToExtend(params.SystemClass);
    const WNDPROC inherited = std::exchange(info.lpfnWndProc, procedure);
    // With the parent's context a control could paint over its neighbours.
    info.style = (info.style & ~(CS_GLOBALCLASS | CS_PARENTDC)) | params.ClassStyle;
    info.hInstance = ThisModule();
    info.lpszClassName = name.c_str();
    if (!RegisterClassExW(&info)) RaiseLastOSError();
    return windowClasses[name] = {name, inherited};
}

String WindowText(HWND window) {
    WideString text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return FromWide(text);
}

MessageScope::MessageScope() {
    ++messageDepth;
}

MessageScope::~MessageScope() {
    TControlCanvas::ReleaseBorrowed(messageDepth--);
}

int MessageScope::Depth() {
    return messageDepth;
}

}  // namespace kv
