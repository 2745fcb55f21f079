#pragma once

#include "controls/panels/Axis.h"

namespace kv {

enum TScrollPart { spNone, spFirstButton, spSecondButton, spThumb, spBeforeThumb, spAfterThumb };

struct TScrollRange {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int PageSize = 0;

    /// The position at which the last page is in view.
    int LastPosition() const { return PageSize > 0 ? Max - PageSize + 1 : Max; }
    /// The number of steps between the two ends of the thumb's way.
    int Steps() const { return LastPosition() - Min; }
};

/// Where the parts of a scroll bar lie.
class TScrollBarLayout {
public:
    /// The rectangle of a part that is not shown.
    static constexpr TRect kNoRect{-1, -1, -1, -1};

    TScrollBarLayout() = default;
    TScrollBarLayout(TAxis axis, TSize size, int buttonSize, const TScrollRange& range, bool enabled);

    TRect PartRect(TScrollPart part) const;
    /// All that lies between the buttons.
    TRect TrackRect() const;
    TScrollPart PartAt(TPoint point) const;

    bool HasThumb() const { return hasThumb_; }
    int ThumbStart() const { return thumb_.Start; }
    /// Moves the thumb as near to `start` as the track allows, and answers the position that it stands for.
    int MoveThumb(int start, const TScrollRange& range);

private:
    int ThumbSize(int buttonSize, const TScrollRange& range, bool enabled) const;

    TAxis axis_;
    TRect bounds_;
    TExtent track_;
    TExtent thumb_;
    bool hasTrack_ = false;
    bool hasThumb_ = false;
};

}  // namespace kv
