#pragma once

#include "host/report/ReportPage.h"
#include "platform/forms/WinControl.h"
#include "platform/forms/WindowWatch.h"

namespace kv {

/// Shows a page on a grey desk. It fills the window that `SetParentWindow` names, which may be anybody's,
/// for as long as both exist.
class TReportPreview : public TCustomControl {
public:
    explicit TReportPreview(TReportPage page);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Paint() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void HandleParentMessage(UINT msg);
    void FillParent();
    void TakeFocusFromParent();
    void PassDialogKeyToParent(TMessage& message);

    /// Where the page lies while nothing is scrolled.
    TRect PageBounds() const;
    // A `bar` is `SB_HORZ` or `SB_VERT`.
    SCROLLINFO BarState(int bar) const;
    void SetBarRange(int bar, int extent, int visible);
    void UpdateBars();
    /// Carries out one of the `SB_` commands.
    void Scroll(int bar, int command);
    void ScrollTo(int bar, int position);
    void HandleWheel(const TMessage& message);

    TReportPage page_;
    std::optional<TWindowWatch> parentWatch_;
};

}  // namespace kv
