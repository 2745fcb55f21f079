#pragma once

#include <array>

#include "platform/forms/Bitmap.h"
#include "platform/png/PngDecoder.h"
#include "platform/rtl/Files.h"

namespace kv {

/// The direction in which an image is cut into slices.
enum TSliceAxis { saHorizontal, saVertical };

/// A PNG image, drawn with its alpha. Whatever the file held, it is 8-bit RGBA in memory, and it keeps no
/// system resource. Loading throws `EPNGError` and then leaves the image as it was.
class TPNGObject : public TGraphic {
public:
    TPNGObject() = default;
    /// A blank RGBA image: wholly transparent.
    TPNGObject(int width, int height);
    TPNGObject(const TPNGObject&) = default;
    TPNGObject& operator=(const TPNGObject& source) { return Assign(source), *this; }

    /// One of the pictures that are embedded in the caller's module.
    static TPNGObject FromResource(StringView name, HMODULE module = ThisModule());
    /// What to register with `TPicture`.
    static TGraphicFormat FileFormat();

    void LoadFromBytes(std::string_view bytes);
    /// Reads an RCDATA resource.
    void LoadFromResourceName(HMODULE module, StringView name);
    void Assign(const TPNGObject& source);
    void Clear() { Assign({}); }

    int Width() const override { return image_.Width; }
    int Height() const override { return image_.Height; }
    TPNGColorType ColorType() const { return image_.ColorType; }
    bool GetTransparent() const override { return image_.HasTransparency; }
    /// Gives a grey or RGB image an alpha channel; a palette image stays one.
    void CreateAlpha();

    /// Throws `EListError` for a row that does not exist. Alpha values count only in a transparent image.
    std::span<TPNGPixel> Row(int y);
    std::span<const TPNGPixel> Row(int y) const;

    /// A copy of a part, with its alpha.
    TPNGObject SubImage(const TRect& rect) const;
    /// Copies `from` over `to` of another image, taking the nearest pixel. What lies outside either image
    /// is left out.
    void CopyScaled(const TRect& from, TPNGObject& target, const TRect& to) const;
    /// The colours without their alpha.
    TBitmap ToBitmap() const;

    void Draw(HDC dc, const TRect& rect) const override;
    /// Stretches only the middle along `axis`: `cap` pixels at either end keep their length. Draws nothing
    /// when the image has no middle.
    void DrawThreeSliced(TCanvas& canvas, const TRect& rect, TSliceAxis axis, int cap) const;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPNGObject>(*this); }

private:
    TPNGImage image_;
};

/// The two ends of a rectangle along `axis`, each `cap` long, and the middle: first, last, middle.
std::array<TRect, 3> ThreeSlices(const TRect& rect, TSliceAxis axis, int cap);

}  // namespace kv
