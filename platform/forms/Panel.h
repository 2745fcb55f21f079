#pragma once

#include "platform/forms/Graphic.h"
#include "platform/forms/WinControl.h"

namespace kv {

/// A flat container in its parent's colour, or in its own.
class TPanel : public TCustomControl {
public:
    TPanel();

    /// Stretched over the whole panel, unless it is empty.
    TPicture& BackgroundPicture() { return backgroundPicture_; }

protected:
    void Paint() override;

private:
    TPicture backgroundPicture_;
};

/// A panel with a line of one pixel along some of its sides, which aligned children leave free.
class TOrdoPanel : public TPanel {
public:
    TColor GetBorderColor() const { return borderColor_; }
    /// There is no border while this is `clNone`, as it is at first.
    void SetBorderColor(TColor value);
    void SetBorderSides(TBevelEdges value);

    void AdjustClientRect(TRect& rect) override;

protected:
    void Paint() override;

private:
    void BorderChanged();

    TColor borderColor_ = clNone;
    TBevelEdges borderSides_ = kAllEdges;
};

}  // namespace kv
