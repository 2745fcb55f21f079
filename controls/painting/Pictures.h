#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/Graphic.h"

// Where the controls put their pictures.

namespace kv {

/// Draws one of the equal cells that stand side by side in `strip`, with its top left corner at `at`.
void DrawStripCell(TCanvas& canvas, TPoint at, const TGraphic& strip, int cellCount, int cell);

/// The cells of a state strip, from left to right.
enum TStripCell { scNormal, scFocused, scHot, scPressed, scDisabled, kStripCellCount };

/// Chooses among the cells of a state strip. A later state wins over an earlier.
struct TStripState {
    bool Focused = false;
    bool Hot = false;
    bool Pressed = false;
    bool Disabled = false;

    TStripCell Cell() const {
        return Disabled ? scDisabled : Pressed ? scPressed : Hot ? scHot : Focused ? scFocused : scNormal;
    }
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
