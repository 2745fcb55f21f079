#pragma once

#include "controls/painting/XPTillerCommon.h"
#include "controls/panels/ScrollBarLayout.h"
#include "platform/forms/Control.h"
#include "platform/forms/Timer.h"

namespace kv {

enum TScrollBarKind { sbHorizontal, sbVertical };
/// `dsTrack` is the thumb, and `dsSpace` the track that it runs in.
enum TDrawScrollBar { dsBackground, dsLeftBtn, dsRightBtn, dsTrack, dsSpace, dsSpaceLeft, dsSpaceRight };
enum TScrollCode { scLarge, scSmall, scTrackMove, scCustom };
enum TScrollMode { smAdd, smDec };
using TScrollBarInc = short;

/// `startChange` marks the first change of a press; `changeValue` is never negative.
using TScrollEvent = std::function<void(TObject* sender, bool startChange, TScrollCode code, TScrollMode mode,
                                        int changeValue)>;
/// `bsExclusive` is a part at rest and `bsUp` one under the mouse.
using TScrollDrawEvent = std::function<void(TCanvas& canvas, TScrollBarKind kind, TDrawScrollBar type,
                                            const TRect& rect, TButtonState state, bool mouseIn)>;

/// A windowless scroll bar, drawn from translucent pictures over whatever its parent shows.
class TXPTillerScrollBar : public TGraphicControl {
public:
    TXPTillerScrollBar();
    void BeforeDestruction() override;
    void SetParent(TWinControl* value) override;

    TScrollBarKind GetKind() const { return kind_; }
    /// Exchanges width and height, except in a layout.
    void SetKind(TScrollBarKind value);
    bool GetAutoHide() const { return autoHide_; }
    /// Hides the bar while it is disabled.
    void SetAutoHide(bool value);

    int GetPosition() const { return range_.Position; }
    void SetPosition(int value);
    // These three disable the bar when one page holds the whole range, and enable it otherwise.
    int GetMin() const { return range_.Min; }
    void SetMin(int value);
    int GetMax() const { return range_.Max; }
    void SetMax(int value);
    int GetPageSize() const { return range_.PageSize; }
    void SetPageSize(int value);
    /// Sets all at once, without an event and without touching `Enabled`.
    void SetParams(int min, int max, int position, int pageSize);

    /// The part at a point, as the bar was last painted.
    TScrollPart PartAt(TPoint point) const { return layout_.PartAt(point); }

    /// For the owner: a second bar is showing beside this one.
    bool Both = false;
    /// The length of each arrow button.
    int BarBtnSize = 10;
    /// Milliseconds until a held part begins to repeat.
    int WaitInterval = 500;
    TScrollBarInc LargeChange = 8;
    TScrollBarInc SmallChange = 1;
    /// Has `OnDrawControl` draw the parts.
    bool OwnerDraw = false;

    TScrollDrawEvent OnDrawControl;
    TNotifyEvent OnEnabledChange;
    /// After `OnChange`, when the user made the change.
    TScrollEvent OnScroll;
    TNotifyEvent OnChange;
    /// The left button was released, whether or not anything changed.
    TNotifyEvent OnLastChange;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseMove(TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;

    /// Draws one part in the standard skin.
    virtual void DrawControl(TCanvas& canvas, TScrollBarKind kind, TDrawScrollBar type, const TRect& rect,
                             TButtonState state, bool mouseIn);

private:
    TAxis Axis() const { return {kind_ == sbVertical}; }
    void LayOut();
    void RangeChanged();
    void UpdateVisible() { SetVisible(!autoHide_ || GetEnabled()); }
    TButtonState PartState(TScrollPart part) const;
    TButtonState TrackState() const;

    void HandleMouseEnter();
    void HandleMouseLeave(TMessage& message);
    void HandleEnabledChanged(TMessage& message);

    void SetHotPart(TScrollPart part);
    void SetPressedPart(TScrollPart part);
    void StartRepeat();
    void StartTimer(int interval);
    void StopTimer();
    void Tick();
    /// Takes the step that the pressed part stands for.
    void StepPosition();
    void DragThumbTo(int start);
    void ScrollTo(int position, TScrollCode code, TScrollMode mode);

    TScrollBarKind kind_ = sbVertical;
    TScrollRange range_;
    bool autoHide_ = false;
    TScrollBarLayout layout_;
    TScrollPart hot_ = spNone;
    TScrollPart pressed_ = spNone;
    bool mouseInside_ = false;
    bool startChange_ = true;
    /// Stands still during a drag.
    TPoint pointer_;
    /// From the pointer to the start of the thumb that it holds.
    int grip_ = 0;
    Weak<TTimer> timer_;
};

}  // namespace kv
