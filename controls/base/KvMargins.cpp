/*
 * Keeps the space around a control and converts between its own bounds and the larger bounds that
 * include the margins. Negative sides become 0 in the setters.
 */
#include "controls/base/KvMargins.h"

namespace kv {

void TKvMargins::SetSides(TOrdoMarginSize left, TOrdoMarginSize top, TOrdoMarginSize right,
                          TOrdoMarginSize bottom) {
    sides_ = {std::max(left, 0), std::max(top, 0), std::max(right, 0), std::max(bottom, 0)};
    Change();
}

void TKvMargins::Assign(const TKvMargins& source) {
    sides_ = source.sides_;
    Change();
}

TRect TKvMargins::Deflate(const TRect& rect) const {
    return {rect.Left + sides_.Left, rect.Top + sides_.Top, rect.Right - sides_.Right,
            rect.Bottom - sides_.Bottom};
}

// With margins of 2, a control from 10 to 50 across answers 8 to 52. Without a parent the margins
// do not count, here or in SetControlBounds, so that the two stay inverse.
TRect TKvMargins::ControlBounds() const {
    const TRect& bounds = control_.BoundsRect();
    if (!control_.GetParent()) return bounds;
    return {bounds.Left - sides_.Left, bounds.Top - sides_.Top, bounds.Right + sides_.Right,
            bounds.Bottom + sides_.Bottom};
}

int TKvMargins::GetControlBound(int index) const {
    const TRect bounds = ControlBounds();
    const int values[] = {bounds.Left, bounds.Top, bounds.Width(), bounds.Height()};
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

void TKvMargins::SetControlBounds(const TRect& bounds, bool aligning) {
    // A nested call cannot clear the flag while an outer one is aligning.
    const ScopedValue flag{aligning_, aligning_ || aligning};
    control_.SetBoundsRect(control_.GetParent() ? Deflate(bounds) : bounds);
}

void TKvMargins::SetMargin(TOrdoMarginSize& side, TOrdoMarginSize value) {
    if (Changes(side, std::max(value, 0))) Change();
}

}  // namespace kv
