#pragma once

#include "platform/forms/Control.h"
#include "platform/rtl/Handle.h"

namespace kv {

KV_CLOSER(CloseWindowHandle, HWND, DestroyWindow)
using WindowHandle = UniqueHandle<HWND, CloseWindowHandle>;

struct TCreateParams {
    /// A system class such as L"EDIT" that the window extends; null for a plain window.
    const wchar_t* SystemClass = nullptr;
    /// Added to the system class's own `CS_` styles.
    UINT ClassStyle = 0;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    String Caption;
    TRect Bounds{};
    HWND WndParent = nullptr;
};

struct TAlignInfo {
    const std::vector<TControl*>* AlignList;
    int ControlIndex;
    TAlign Align;
};

/// A handler consumes a key by setting it to 0.
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, wchar_t& key)>;

/// A control with a Unicode window, which is made when it is first needed and made anew when the parent or
/// a style changes. It can hold other controls and the focus.
class TWinControl : public TControl {
public:
    KV_DESCRIBED

    TWinControl() { brush_.SetColor(GetColor()); }
    void BeforeDestruction() override;

    /// Creates the window if need be. Throws `EInvalidOperation` when there is no parent to put it on.
    HWND Handle();
    /// Null while there is no window.
    HWND WindowIfAny() const { return window_.Get(); }
    bool HandleAllocated() const { return static_cast<bool>(window_); }
    /// Sends a message through Windows, creating the window if need be.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void Post(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    HWND GetParentWindow() const { return parentWindow_; }
    /// Puts a control without a parent into a window that is none of ours.
    void SetParentWindow(HWND value);
    /// The window is shown, as far as this control has a say.
    bool Showing() const { return showing_; }

    /// The children from back to front.
    const std::vector<TControl*>& Controls() const { return controls_; }
    /// True for this control and for all below it.
    bool ContainsControl(const TControl* control) const;
    /// The frontmost visible child at a point of the client area.
    TControl* ControlAtPos(TPoint at, bool allowDisabled, bool allowWindowed = false);
    /// The control of that name at any depth below this one; null when there is none.
    TControl* FindChildControl(StringView name) const;
    /// Hands the message to each child until one sets a result.
    void Broadcast(TMessage& message);

    /// Puts off alignment until the end of the scope.
    [[nodiscard]] auto SuspendAlign() {
        DisableAlign();
        return Finally{[this] { EnableAlign(); }};
    }
    void DisableAlign() { ++alignLocks_; }
    void EnableAlign();
    void Realign() { AlignControl(nullptr); }
    /// Takes from `rect` what aligned children must leave free.
    virtual void AdjustClientRect(TRect& /*rect*/) {}
    /// Places the children in `rect`; `changed` is the child that asked for it, if any.
    virtual void AlignControls(TControl* changed, TRect& rect);

    virtual bool Focused() const { return window_ && GetFocus() == window_.Get(); }
    /// The control and all its parents up to the form are visible and enabled.
    bool CanFocus() const;
    /// On a form that is not showing yet, the focus arrives when it is. Does nothing unless `CanFocus`.
    virtual void SetFocus();
    /// The place among the parent's windowed children; at first, the order in which they were added.
    int GetTabOrder() const;
    void SetTabOrder(int value);
    /// The windowed controls at any depth below this one, in tab order.
    std::vector<TWinControl*> TabOrderList() const;
    /// Has the focus move on as if Tab had been pressed.
    void PostTab() { Post(WM_KEYDOWN, VK_TAB); }

    /// Fills the background. It follows `Color`.
    TBrush& Brush() { return brush_; }
    bool GetCtl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);
    /// A band in `Color` around the client area.
    int GetBorderWidth() const { return borderWidth_; }
    virtual void SetBorderWidth(int value);
    virtual void SetParentBackground(bool value);

    /// Paints the windowless children on `dc`.
    void PaintControls(HDC dc);
    /// Paints the client area on `dc`, windowed children included.
    void PaintTo(HDC dc);

    TRect GetClientRect() const override;
    TPoint ClientOrigin() override;
    String GetText() const override;
    void SetText(const String& value) override;
    void BringToFront() override;
    void Invalidate() override;
    void Update() override;

    bool TabStop = false;
    bool DoubleBuffered = false;
    // Drawn only by the controls that have a bevel.
    TBevelKind BevelKind = bkNone;
    TBevelCut BevelInner = bvRaised;
    TBevelCut BevelOuter = bvLowered;
    TBevelEdges BevelEdges = kAllEdges;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void ApplyBounds(const TRect& bounds) override;
    bool CanAutoSize(TSize& size) override;
    void Loaded() override;

    // Making a window, from the outside in.
    virtual void CreateHandle();
    virtual void CreateWnd();
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWindowHandle(const TCreateParams& params);
    // Destroying it. `DestroyWnd` is where a control saves what lives in its window.
    void DestroyHandle();
    virtual void DestroyWnd();
    virtual void DestroyWindowHandle();
    /// Makes an existing window anew, so that a change of its styles takes effect.
    void RecreateWnd();

    /// Paints the control itself. Here, the window's class does.
    virtual void PaintWindow(HDC dc);

    virtual void DoEnter() { Fire(OnEnter, this); }
    virtual void DoExit() { Fire(OnExit, this); }
    virtual void KeyDown(WORD& key, TShiftState shift) { Fire(OnKeyDown, this, key, shift); }
    virtual void KeyUp(WORD& /*key*/, TShiftState /*shift*/) {}
    virtual void KeyPress(wchar_t& key) { Fire(OnKeyPress, this, key); }
    /// Runs one of the three above for a key message. True when that consumed the key or freed the control.
    bool DoKeyMessage(TMessage& message);
    /// Tells the form that the focus has arrived in this control, for a window inside it that is none of
    /// ours. False when a handler sent the focus elsewhere.
    bool AcceptFocus();

    /// The rectangle around the children that take room.
    virtual TRect GetControlExtents();
    virtual void ControlsAligned() {}
    virtual bool CustomAlignInsertBefore(TControl* /*first*/, TControl* /*second*/) { return false; }
    virtual void CustomAlignPosition(TControl* /*control*/, TRect& /*bounds*/, TRect& /*rect*/,
                                     const TAlignInfo& /*info*/) {}

private:
    friend class TControl;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    bool Intercept(TMessage& message);
    bool RouteMouse(TMessage& message);
    bool RouteContextMenu(TMessage& message);
    void ForgetWindow();
    void SyncBounds();
    void PlaceInZOrder();

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void UpdateControlState();
    void UpdateShowing();
    void LeaveFocus();

    void AlignControl(TControl* changed);
    std::vector<TControl*> AlignList(TAlign align);
    void AlignChild(TControl& control, TRect& rect, const TAlignInfo& info);
    void PlaceChild(TControl& control, const TRect& bounds);

    void HandlePaint(TMessage& message);
    void PaintBuffered(HDC dc, const TRect& area);
    void PaintContents(HDC dc);
    void PaintBorder();
    void HandleSetCursor(TMessage& message);
    void HandleDialogKey(TMessage& message);
    void HandleAccelerator(TMessage& message);
    void HandleEnabledChanged();
    void HandleShowingChanged();
    void HandleControlColor(TMessage& message);
    void Reflect(TMessage& message);

    WindowHandle window_;
    WNDPROC classProcedure_ = nullptr;
    HWND parentWindow_ = nullptr;
    UINT id_ = 0;
    bool showing_ = false;
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    int alignLocks_ = 0;
    bool alignPending_ = false;
    TBrush brush_;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    bool parentBackground_ = false;
    int borderWidth_ = 0;
};

/// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
public:
    TCustomControl() { ControlState.Include(csCustomPaint); }
    TCanvas& Canvas() { return canvas_; }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC dc) override;

private:
    TControlCanvas canvas_{*this};
};

/// The control that owns this very window; null for any other window.
TWinControl* FindControl(HWND window);
/// The control that owns this window or the nearest of its parents.
TWinControl* FindNearestControl(HWND window);
/// The innermost control at a point of the screen.
TControl* FindControlAt(TPoint screen, bool allowDisabled);
/// The control that holds the mouse; null when none of ours does.
TControl* GetCaptureControl();

/// The text of any window, as code page 936.
String WindowText(HWND window);

}  // namespace kv
