#pragma once

#include "platform/forms/Bitmap.h"
#include "tests/support/Desktop.h"

namespace kv {

/// Square cells of these colours, side by side. The bottom row has a colour of its own, which is the one
/// that a transparent bitmap leaves out.
inline TBitmap StripOf(const std::vector<TColor>& cells, int side = 16) {
    TBitmap strip{side * static_cast<int>(cells.size()), side};
    strip.Canvas().FillRect(strip.Rect(), clFuchsia);
    int left = 0;
    for (const TColor color : cells)
        strip.Canvas().FillRect(Bounds(std::exchange(left, left + side), 0, side, side - 1), color);
    return strip;
}

/// The rectangle around the control's pixels of one colour; all zeros without any.
inline TRect ExtentOf(TControl& control, TColor color) {
    TWinControl& parent = *control.GetParent();
    TBitmap image{control.GetWidth(), control.GetHeight()};
    Pump();
    const HDC dc = GetDCEx(parent.Handle(), nullptr, DCX_CACHE);
    CopyPixels(image.Canvas().Handle(), image.Rect(), dc, control.BoundsRect());
    ReleaseDC(parent.Handle(), dc);

    TRect extent{};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Canvas().GetPixel(x, y) == color)
                UnionRect(extent.Native(), extent.Native(), Bounds(x, y, 1, 1).Native());
    return extent;
}

class ButtonTest : public FormTest {
protected:
    /// Adds a control whose clicks are counted.
    template <class Control>
    Control& AddCounted(TRect bounds, TWinControl* parent = nullptr) {
        Control& control = Add<Control>(bounds, parent);
        control.OnClick = [this](TObject*) { ++clicks; };
        return control;
    }

    void MoveMouseAway() { MoveMouse(*form, TPoint{600, 440}); }
    static void ShowDialog(TObject* /*sender*/) { Make<TForm>()->ShowModal(); }

    int clicks = 0;
};

}  // namespace kv
