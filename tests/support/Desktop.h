#pragma once

#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "tests/support/Census.h"

// Works the desktop as a user would. Input goes through the system's queue, and each function returns when
// the application has handled it. A handler that opens a modal form would therefore never return: say with
// `WhenModal` beforehand what is to happen inside it.

namespace kv {

inline void PrintTo(const TPoint& point, std::ostream* out) {
    *out << "(" << point.X << ", " << point.Y << ")";
}

inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << "(" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ")";
}

/// Handles messages until `done`. Fails the test, and answers false, when that never happens.
bool WaitUntil(const std::function<bool()>& done);
/// Handles the waiting messages, paints included.
void Pump();

/// Shows a form and waits until it is active and painted.
void ShowAndWait(TForm& form);

/// The control of this name and class on a form, or an exception that names it.
template <class T = TControl>
T& Find(const TWinControl& form, StringView name) {
    T* control = dynamic_cast<T*>(form.FindChildControl(name));
    if (!control) throw Exception{"No control " + String{name}};
    return *control;
}

TPoint CenterOf(const TControl& control);

// Points are in the control's client area; without one, its centre is meant.
void MoveMouse(TControl& control, std::optional<TPoint> at = {});
void MoveMouseOnScreen(TPoint at);
void PressMouse(TMouseButton button = mbLeft);
void ReleaseMouse(TMouseButton button = mbLeft);
/// Never taken for the second half of a double click.
void Click(TControl& control, std::optional<TPoint> at = {}, TShiftState shift = {});
void DoubleClick(TControl& control, std::optional<TPoint> at = {});
/// Positive notches turn away from the user.
void TurnWheel(int notches);

void HoldKey(WORD key);
void ReleaseKey(WORD key);
void PressKey(WORD key, TShiftState shift = {});
void TypeText(std::wstring_view text);
void TypeText(StringView text);
/// Replaces an edit's text as a user would.
void Retype(TControl& edit, StringView text);
void SetClipboardText(std::wstring_view text);
/// Walks on through the tab order so many times, typing the text wherever it stops.
void TabAndType(int stops, std::wstring_view text);

/// What the screen shows at a point of the control, after pending paints.
TColor PixelAt(TControl& control, TPoint at);
/// What the screen shows of the control's client area, as rows of 24-bit pixels.
std::vector<std::uint8_t> ScreenPixels(TControl& control);
/// Saves what the screen shows of the control, with `margin` pixels around it, as a PNG file.
void SaveScreenshot(TControl& control, const String& path, int margin = 0);
/// The same for the whole window, its frame and caption included.
void SaveWindowScreenshot(TWinControl& window, const String& path);

/// Runs `script` inside the next modal form, once that is shown and its after-show work is done. The form is
/// cancelled if the script leaves it open. Fails the test if no modal form came up by the end of the scope.
/// Several in one scope take the forms in turn; a script may set up its own for the forms that it opens.
class [[nodiscard]] WhenModal {
public:
    /// Unless the form is `required`, its not coming up is no failure.
    explicit WhenModal(std::function<void(TForm&)> script, bool required = true);
    ~WhenModal();

private:
    static bool RunNext();

    std::function<void(TForm&)> script_;
    bool required_;
    std::size_t outerForms_ = Application().ModalForms().size();
};

/// Fails a test that lets an exception reach the application's handler unless it takes it from `Errors`, or
/// that leaves objects, handles or windows behind. Members of derived fixtures are gone by the time it
/// counts.
class DesktopTest : public testing::Test {
protected:
    DesktopTest();
    ~DesktopTest() override;

    /// The messages of the exceptions that reached the application since the last call.
    TStringDynArray TakeErrors() { return std::exchange(errors_, {}); }

private:
    TStringDynArray errors_;
    TCensus census_{};
};

/// A `DesktopTest` with an empty white form on the screen.
class FormTest : public DesktopTest {
protected:
    FormTest();

    /// A control as it is made, on the form, with nothing set.
    template <class Control>
    Control& Place() {
        Control* control = form->Create<Control>();
        control->SetParent(form.get());
        return *control;
    }

    template <class Control>
    Control& Add(TRect bounds, TWinControl* parent = nullptr) {
        Control* control = form->Create<Control>();
        control->SetParent(parent ? parent : form.get());
        control->SetBoundsRect(bounds);
        return *control;
    }

    Owned<TForm> form = Make<TForm>();
};

}  // namespace kv
