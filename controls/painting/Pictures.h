#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/Graphic.h"

// Where the controls put their pictures.

namespace kv {

/// Draws one of the equal cells that stand side by side in `strip`, with its top left corner at `at`.
void DrawStripCell(TCanvas& canvas, TPoint at, const TGraphic& strip, int cellCount, int cell);

/// Chooses among the five cells of a state strip: normal, then these. A later one wins over an earlier.
struct TStripState {
    bool Focused = false;
    bool Hot = false;
    bool Pressed = false;
    bool Disabled = false;

    int Cell() const { return Disabled ? 4 : Pressed ? 3 : Hot ? 2 : Focused ? 1 : 0; }
};

/// Draws the cell for `state` in the middle of `area`, and answers the rectangle that it took.
TRect DrawStateStrip(TCanvas& canvas, const TRect& area, const TGraphic& strip, TStripState state);

struct TPictureFit {
    bool Stretch = false;
    /// Keeps the picture's shape, and shrinks one that is too large even without `Stretch`.
    bool Proportional = false;
    bool Tile = false;
    bool Center = false;
};

/// The rectangle that a picture takes in an area whose top left corner is the origin.
TRect PictureRect(TSize picture, TSize area, TPictureFit fit);

}  // namespace kv
