#pragma once

#include "resources/layouts/LayoutKit.h"

// How the controls of all views respond alike.

namespace kv {

/// A grey hint that stands in an edit while it is empty and does not have the focus.
class TPlaceholder {
public:
    /// Takes over the edit's enter and exit events, and shows the hint.
    void Attach(TXPTilerEditEx& edit, const String& hint);

    /// What the user has typed, trimmed; the hint counts as nothing.
    String Text() const;
    /// Puts real text into the edit.
    void SetText(const String& value);
    /// Replaces the edit's text by the hint.
    void Show();

private:
    void Enter();
    void Exit();

    TXPTilerEditEx* edit_ = nullptr;
    String hint_;
};

/// Has Enter in a search box or a list run `action`, and leave the focus where it is.
void UseEnterKey(std::initializer_list<TWinControl*> controls, const TNotifyEvent& action);

/// Turns the captions of flat buttons white while the mouse holds them down.
void UsePressedLook(std::initializer_list<TModalSpeedButton*> buttons);

/// Lets the user drag a dialog by its title band, and has the close picture and Esc run `cancel`.
void UseTitleBand(TForm& dialog, const TDialogLayout& layout, const TNotifyEvent& cancel);

inline String TrimmedText(const TControl* control) {
    return Trim(control->GetText());
}

}  // namespace kv
