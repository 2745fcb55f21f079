/*
 * Works out where the buttons, track and thumb of a scroll bar lie, and converts between thumb
 * pixels and scroll positions. The constructor fixes the extents along the bar's axis, and the
 * part queries turn them into rectangles on demand. Dragging changes only the stored thumb extent,
 * so later queries see the moved thumb.
 */
#include "controls/panels/ScrollBarLayout.h"

#include "platform/rtl/Format.h"

namespace kv {
namespace {

/// The share `part / whole` of `value`, to the nearest integer.
int Share(int value, int part, int whole) {
    // Multiplying as a double keeps large ranges from overflowing an int.
    return whole > 0 ? Round(static_cast<double>(value) * part / whole) : 0;
}

}  // namespace

TScrollBarLayout::TScrollBarLayout(TAxis axis, TSize size, int buttonSize, const TScrollRange& range,
                                   bool enabled)
    : axis_{axis}, bounds_{0, 0, size.cx, size.cy} {
    const int length = axis.Of(size);
    hasTrack_ = 2 * buttonSize < length;
    // Without room for a track, the buttons meet in the middle: a length of 20 gives each 10.
    track_ = hasTrack_ ? TExtent{buttonSize, length - buttonSize} : TExtent{length / 2, length / 2};

    // The thumb's size depends on the track's length, so the track must be set first.
    const int thumbSize = ThumbSize(buttonSize, range, enabled);
    hasThumb_ = thumbSize < track_.Length();
    // With a track from 16 to 84, a range of 0 to 99 and a page of 50, the thumb is 34 long and
    // has 50 steps; position 25 puts it at 33.
    const int steps = std::min(range.Position - range.Min, range.Steps());
    thumb_.Start = track_.Start + Share(track_.Length() - thumbSize, steps, range.Steps());
    thumb_.End = thumb_.Start + thumbSize;
}

TRect TScrollBarLayout::PartRect(TScrollPart part) const {
    const auto rect = [this](bool shown, TExtent extent) {
        return shown ? axis_.With(bounds_, extent) : kNoRect;
    };
    switch (part) {
        case spFirstButton: return rect(true, {0, track_.Start});
        case spSecondButton: return rect(true, {track_.End, axis_.Of(bounds_).End});
        case spThumb: return rect(hasThumb_, thumb_);
        case spBeforeThumb: return rect(hasThumb_, {track_.Start, thumb_.Start});
        // Without a thumb, this part covers the whole track.
        case spAfterThumb: return rect(hasTrack_, {hasThumb_ ? thumb_.End : track_.Start, track_.End});
        default: return kNoRect;
    }
}

TRect TScrollBarLayout::TrackRect() const {
    const TRect before = PartRect(spBeforeThumb), after = PartRect(spAfterThumb);
    return {before.Left, before.Top, after.Right, after.Bottom};
}

TScrollPart TScrollBarLayout::PartAt(TPoint point) const {
    for (const TScrollPart part : {spFirstButton, spBeforeThumb, spThumb, spAfterThumb, spSecondButton})
        if (PartRect(part).Contains(point)) return part;
    return spNone;
}

// Reverses the constructor's sum: 17 pixels travelled of 34, over 50 steps, is step 25. A thumb
// with no way to go stays put, and the position is unchanged.
int TScrollBarLayout::MoveThumb(int start, const TScrollRange& range) {
    const int size = thumb_.Length(), way = track_.Length() - size;
    if (way <= 0) return range.Position;
    const int travelled = std::clamp(start - track_.Start, 0, way);
    thumb_ = {track_.Start + travelled, track_.Start + travelled + size};
    return range.Min + Share(range.Steps(), travelled, way);
}

int TScrollBarLayout::ThumbSize(int buttonSize, const TScrollRange& range, bool enabled) const {
    const int least = 2 * buttonSize, count = range.Max - range.Min + 1;
    if (range.PageSize == 0) return least;
    if (!enabled || range.PageSize >= count) return 0;
    return std::max(Share(track_.Length(), range.PageSize, count), least);
}

}  // namespace kv
