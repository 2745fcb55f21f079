#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = Set<TBorderIcon>;
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

/// A window of its own or, with a parent, a page inside another form. It starts hidden.
///
/// Making a form runs `LoadLayout` in the loading state, then `DoCreate`; freeing it hides it and runs
/// `DoDestroy` while its controls still exist.
class TForm : public TCustomControl {
public:
    KV_DESCRIBED

    TForm();
    void AfterConstruction() override;
    void BeforeDestruction() override;

    void Show() override;
    /// Shows the form with all other windows disabled until `ModalResult` is set and the form agrees to
    /// close.
    virtual TModalResult ShowModal();
    /// Ends a modal form with `mrCancel`; hides any other unless it objects. Closing the main form ends the
    /// application.
    void Close();
    virtual bool CloseQuery();
    /// Prints the client area on the default printer.
    void Print();
    /// Lets the user move the form with the left button, which is down, as if by its caption.
    void BeginMove();

    /// The control that has the focus, or gets it when the form becomes active.
    TWinControl* GetActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* value);
    /// Moves the focus to the next or previous tab stop.
    void SelectNext(bool forward);
    void SetFocus() override;

    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    /// Keeps the size of the client area.
    void SetBorderStyle(TBorderStyle value);
    TWindowState GetWindowState() const;
    virtual void SetWindowState(TWindowState value);

    TRect GetClientRect() const override;
    void SetParent(TWinControl* value) override;

    TModalResult ModalResult = mrNone;
    /// Applied each time the form is shown.
    TPosition Position = poDesigned;
    // These take effect when the window is made.
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FormStyle = fsNormal;
    bool AlphaBlend = false;
    BYTE AlphaBlendValue = 255;
    bool TransparentColor = false;
    TColor TransparentColorValue = clBlack;

    TNotifyEvent OnShow;
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    /// Esc was pressed, and the focused control has no use for it.
    TNotifyEvent OnEscape;
    /// Ctrl+Tab was pressed in this form or in one inside it; with Shift, `forward` is false.
    std::function<void(TObject* sender, bool forward)> OnTurnPage;

protected:
    /// Creates the controls.
    virtual void LoadLayout() {}
    // An exception from these four goes to the application's handler, and the form carries on.
    virtual void DoCreate() { FormCreate(); }
    virtual void DoDestroy() { FormDestroy(); }
    /// Runs just before the window appears.
    virtual void DoShow() { Fire(OnShow, this); }
    virtual void DoHide() {}
    // A finished form's own handlers; its base classes use the two above.
    virtual void FormCreate() {}
    virtual void FormDestroy() {}

    void WndProc(TMessage& message) override;
    void Paint() override { Fire(OnPaint, this); }
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWindowHandle() override;

private:
    friend class TWinControl;

    bool IsTopLevel() const { return !GetParent() && !GetParentWindow(); }
    /// Sends the exit and enter notifications that lead to `control`. False when one moved the focus.
    bool SetFocusedControl(TWinControl& control);
    /// The focus must leave `control` and its children, which are being hidden, disabled or removed.
    void DefocusControl(TWinControl& control);
    void FocusActiveControl();
    void SelectSibling(bool forward);
    /// False when no form around the focus has pages.
    bool TurnPage(bool forward);

    void AddFrameStyles(DWORD& style, DWORD& exStyle) const;
    void HandleShowingChanged(TMessage& message);
    void ShowTopLevel();
    void HideTopLevel();
    void ShowInState();
    void MoveToPosition();
    bool MayClose();
    void HandleActivate(TMessage& message);
    void HandleDialogKey(TMessage& message);
    void HandleMinMaxInfo(MINMAXINFO& info);

    TBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    bool created_ = false;
    bool modal_ = false;
    Weak<TWinControl> activeControl_;
    /// The innermost control that has had CM_ENTER and no CM_EXIT since.
    Weak<TWinControl> enteredControl_;
};

/// The primary screen without the task bar.
TRect WorkArea();
/// Moves a rectangle of the screen into the work area of the monitor that it is nearest to.
TRect MovedOntoScreen(TRect rect);

}  // namespace kv
