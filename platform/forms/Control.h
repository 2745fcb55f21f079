#pragma once

#include <optional>

#include "platform/forms/Canvas.h"
#include "platform/forms/GdiHandles.h"
#include "platform/forms/Messages.h"
#include "platform/rtl/Component.h"

namespace kv {

class TForm;
class TPopupMenu;
class TWinControl;

enum TControlStyleFlag {
    csAcceptsControls,
    csCaptureMouse,  ///< holds the mouse from the left button's press to its release
    csClickEvents,   ///< turns a press and release into `Click`
    csDoubleClicks,  ///< without it, a double click is a second press
    csFixedHeight,
    csFramed,
    csNoDesignVisible,
    csOpaque,  ///< paints every pixel of itself
    csReflector,
    csReplicatable,
    csSetCaption,  ///< in design mode, takes its name as its caption
};
using TControlStyle = Set<TControlStyleFlag>;

enum TControlStateFlag {
    csLButtonDown,
    csClicked,      ///< releasing the left button now would be a click
    csCustomPaint,  ///< WM_PAINT goes to `PaintWindow` even for a system window class
};
using TControlState = Set<TControlStateFlag>;

/// Limits of a control's size; 0 is no limit.
struct TSizeConstraints {
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    bool operator==(const TSizeConstraints&) const = default;
};

using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, TPoint at)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, TPoint at)>;
using TConstrainedResizeEvent = std::function<void(TObject* sender, TSizeConstraints& limits)>;
using TWndMethod = std::function<void(TMessage& message)>;

/// A rectangle on a parent, with or without a window of its own. The parent only observes it: a control
/// belongs to its owner.
///
/// A control overrides `WndProc`, hands each message that it cares about to a short method, and calls the
/// base's `WndProc` wherever it wants the standard handling.
class TControl : public TComponent {
public:
    KV_DESCRIBED

    TControl();
    void BeforeDestruction() override;
    void SetName(const String& value) override;

    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* value);
    /// The outermost form that holds the control, which may be the control itself; null without one.
    TForm* ParentForm() const;
    virtual void BringToFront();

    /// The rectangle on the parent as it really is, whatever the accessors below make of it.
    const TRect& BoundsRect() const { return bounds_; }
    void SetBoundsRect(TRect value) { SetBounds(value.Left, value.Top, value.Width(), value.Height()); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int GetLeft() const { return bounds_.Left; }
    virtual int GetTop() const { return bounds_.Top; }
    virtual int GetWidth() const { return bounds_.Width(); }
    virtual int GetHeight() const { return bounds_.Height(); }
    virtual void SetLeft(int value);
    virtual void SetTop(int value);
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);

    virtual TRect GetClientRect() const { return {0, 0, bounds_.Width(), bounds_.Height()}; }
    int ClientWidth() const { return GetClientRect().Right; }
    int ClientHeight() const { return GetClientRect().Bottom; }
    void SetClientSize(int width, int height);
    virtual TPoint ClientOrigin();
    TPoint ClientToScreen(TPoint point) { return point + ClientOrigin(); }
    TPoint ScreenToClient(TPoint point) { return point - ClientOrigin(); }

    TAlign GetAlign() const { return align_; }
    /// Controls of one alignment follow each other in the order of their positions.
    void SetAlign(TAlign value);
    TAnchors GetAnchors() const { return anchors_; }
    /// In a layout, anchors take hold when it is complete: positions refer to the finished form.
    void SetAnchors(TAnchors value);
    const TSizeConstraints& GetConstraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& value);
    bool GetAutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool value);

    bool GetVisible() const { return visible_; }
    void SetVisible(bool value);
    /// Visible, or shown all the same because it is being designed.
    bool TakesRoom() const;
    virtual void Show();
    void Hide() { SetVisible(false); }
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value);

    virtual String GetText() const { return text_; }
    virtual void SetText(const String& value);
    virtual String GetCaption() const { return GetText(); }
    virtual void SetCaption(const String& value) { SetText(value); }

    // Each of these follows the parent's until it is set.
    TColor GetColor() const { return color_; }
    void SetColor(TColor value);
    void SetParentColor(bool value);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetParentFont(bool value);
    bool GetShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    void SetBiDiMode(TBiDiMode value);

    bool UseRightToLeftAlignment() const { return biDiMode_ == bdRightToLeft; }
    /// `alignment` with left and right exchanged under right-to-left alignment.
    TAlignment BiDiAlignment(TAlignment alignment) const;
    /// Adapts `DT_` flags likewise.
    UINT DrawTextBiDiModeFlags(UINT flags) const;

    TPopupMenu* GetPopupMenu() const;
    virtual void SetPopupMenu(TPopupMenu* value);

    bool GetMouseCapture() const;
    void SetMouseCapture(bool value);

    virtual void Invalidate();
    /// Paints what is invalid now, without waiting for the message loop.
    virtual void Update();
    /// Invalidates and updates.
    void Repaint();

    /// Hands a message to the window procedure directly. Exceptions come through.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void Dispatch(TMessage& message);
    /// What `Dispatch` calls. To watch a control's messages, set your own and call the old one from it.
    TWndMethod GetWindowProc();
    void SetWindowProc(TWndMethod value) { windowProc_ = std::move(value); }

    virtual void Click() { Fire(OnClick, this); }
    /// Makes `site` the parent. There is no docking beyond this.
    virtual void DoDock(TWinControl* site, TRect& rect);

    TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState ControlState;
    TCursor Cursor = crDefault;
    String Hint;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    TConstrainedResizeEvent OnConstrainedResize;

protected:
    virtual void WndProc(TMessage& message);
    /// Where a message ends that `WndProc` does not consume: for a window, its class's own procedure.
    virtual void DefaultHandler(TMessage& /*message*/) {}
    void Loaded() override;

    virtual void DblClick() { Fire(OnDblClick, this); }
    virtual void MouseDown(TMouseButton button, TShiftState shift, TPoint at);
    virtual void MouseMove(TShiftState shift, TPoint at);
    /// For the left button this comes after `Click`.
    virtual void MouseUp(TMouseButton button, TShiftState shift, TPoint at);
    /// The size has changed. Not called while loading.
    virtual void Resize() { Fire(OnResize, this); }
    /// May narrow the limits of the next size.
    virtual void ConstrainedResize(TSizeConstraints& limits) { Fire(OnConstrainedResize, this, limits); }
    /// With `AutoSize`, may replace the next size, or refuse it.
    virtual bool CanAutoSize(TSize& /*size*/) { return true; }
    /// Stores new bounds and shows the change.
    virtual void ApplyBounds(const TRect& bounds);

    /// Applies automatic size and limits again.
    void AdjustSize();
    /// Has the parent align its children.
    void RequestAlign();
    /// Sends CM_CHANGED.
    void Changed();

private:
    friend class TWinControl;

    bool LimitSize(TSize& size);
    void RememberAnchors();
    /// Where the anchors put the control on a parent of this size.
    TRect AnchoredBounds(TSize parentSize) const;
    void InheritFromParent(UINT notification);
    void NotifyChildren(UINT notification);
    void FontChanged();
    void HandleMouseDown(TMessage& message, TMouseButton button, bool isDouble);
    void HandleMouseUp(TMessage& message, TMouseButton button);
    void HandleCancelMode(TMessage& message);
    void HandleContextMenu(TMessage& message);

    TWinControl* parent_ = nullptr;
    TRect bounds_{};
    TAlign align_ = alNone;
    TAnchors anchors_ = NaturalAnchors(alNone);
    /// The bounds that were last asked for, and the parent's size at that time.
    TRect anchoredBounds_{};
    TSize anchoredParentSize_{};
    bool beingAligned_ = false;
    TSizeConstraints constraints_;
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    String text_;
    TColor color_ = clWindow;
    TFont font_;
    bool showHint_ = false;
    TBiDiMode biDiMode_ = bdLeftToRight;
    bool parentColor_ = true;
    bool parentFont_ = true;
    bool parentShowHint_ = true;
    bool parentBiDiMode_ = true;
    Weak<TComponent> popupMenu_;
    TWndMethod windowProc_;
};

/// A canvas that draws on a control. Outside painting it borrows a device context, which goes back by
/// itself when the message in hand is done.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl& control) : control_{control} {}
    ~TControlCanvas();

    /// Draws on `dc` until the end of the scope.
    [[nodiscard]] auto DrawOn(HDC dc) {
        return Finally{[this, outer = Attach(dc)] { Attach(outer); }};
    }

    /// Gives a borrowed context back now.
    void GiveBack();
    /// Gives back the contexts that were borrowed at `depth` or deeper in nested messages.
    static void ReleaseBorrowed(int depth);

protected:
    HDC CreateHandle() override;
    void ReleaseHandle() override;

private:
    HDC Attach(HDC dc);

    TControl& control_;
    HDC attached_ = nullptr;
    std::optional<WindowDC> borrowed_;
    int borrowedAt_ = 0;
};

/// A control without a window: its parent lends it a piece of its own and passes the mouse on.
class TGraphicControl : public TControl {
public:
    TCanvas& Canvas() { return canvas_; }

protected:
    virtual void Paint() {}
    void WndProc(TMessage& message) override;
    void ApplyBounds(const TRect& bounds) override;

private:
    TControlCanvas canvas_{*this};
};

/// True when `key` is the character that follows the ampersand in `caption`, in either case.
bool IsAccel(WPARAM key, StringView caption);

/// The pointer's position on the screen.
TPoint CursorPos();
HCURSOR CursorHandle(TCursor cursor);

}  // namespace kv
