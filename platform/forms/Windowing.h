#pragma once

#include "platform/forms/WinControl.h"

// What the forms layer knows about the windows of the user-interface thread. For the layer's own use.

namespace kv {

/// Records who owns a window; null forgets it.
void BindWindow(HWND window, TWinControl* control);
/// Gives the mouse to a control, or frees it with null.
void SetCaptureControl(TControl* control);
/// The thread's windows that have no parent.
std::vector<HWND> TopLevelWindows();

struct TWindowClass {
    WideString Name;
    /// The procedure that the class would have without us.
    WNDPROC Inherited;
};

/// The class for such a window, registered on first use to run `procedure`.
const TWindowClass& WindowClassFor(const TCreateParams& params, WNDPROC procedure);

/// Marks the handling of one message. What canvases borrowed inside goes back at its end.
class [[nodiscard]] MessageScope {
public:
    MessageScope();
    MessageScope(const MessageScope&) = delete;
    ~MessageScope();

    static int Depth();
};

}  // namespace kv
