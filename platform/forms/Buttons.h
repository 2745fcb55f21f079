#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

/// A system button that can be checked. The control keeps the state, and the window only shows it.
class TButtonControl : public TWinControl {
public:
    TButtonControl();

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool value) = 0;
    /// The side of the mark on which the system writes the caption.
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);

    void Click() override;

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

    /// What a click of the user does.
    virtual void Toggle() = 0;
    /// The state as a `BST_` value.
    virtual WPARAM CheckCode() const = 0;
    /// Tells the window of a new state.
    void ShowCheck();

private:
    void HandleAccelerator(TMessage& message);

    TAlignment alignment_ = taRightJustify;
    bool wordWrap_ = false;
};

enum TCheckBoxState { cbUnchecked = BST_UNCHECKED, cbChecked = BST_CHECKED, cbGrayed = BST_INDETERMINATE };

/// Every change of the state is a click, whether the user or the program made it.
class TCustomCheckBox : public TButtonControl {
public:
    TCustomCheckBox();

    bool GetChecked() const override { return state_ == cbChecked; }
    void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return state_; }
    void SetState(TCheckBoxState value);

    /// A click on the unchecked box makes it grey first.
    bool AllowGrayed = false;

protected:
    void CreateParams(TCreateParams& params) override;
    void Toggle() override;
    WPARAM CheckCode() const override { return state_; }

private:
    TCheckBoxState state_ = cbUnchecked;
};

/// Becoming checked unchecks the other radio buttons of the parent and is a click, whether the user or the
/// program did it. An arrow key that brings the focus checks the button; Tab does not.
class TRadioButton : public TButtonControl {
public:
    TRadioButton();

    bool GetChecked() const override { return checked_; }
    void SetChecked(bool value) override;

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void Toggle() override;
    WPARAM CheckCode() const override { return checked_ ? BST_CHECKED : BST_UNCHECKED; }

private:
    bool checked_ = false;
    bool takingFocus_ = false;
};

}  // namespace kv
