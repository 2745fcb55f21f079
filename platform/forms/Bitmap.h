#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/forms/Canvas.h"
#include "platform/forms/Graphic.h"

namespace kv {

/// A pixel is blue, green and red, and in 32 bits a fourth byte.
enum TPixelFormat { pf24bit, pf32bit };

/// Pixels in memory, to be drawn on through a canvas or changed directly. New pixels are white.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    TBitmap(const TBitmap& source) : TGraphic{} { Assign(source); }
    TBitmap& operator=(const TBitmap& source) { return Assign(source), *this; }

    /// Takes the pixels, their format and the transparency.
    void Assign(const TBitmap& source);
    void Clear() { SetSize(0, 0); }

    int Width() const override { return size_.cx; }
    int Height() const override { return size_.cy; }
    /// Keeps the pixels that still fit. Throws `EOutOfResources` when the system has no room.
    void SetSize(int width, int height) { Reshape({width, height}, format_); }
    void SetPixelFormat(TPixelFormat value) { Reshape(size_, value); }
    int BytesPerPixel() const { return format_ == pf24bit ? 3 : 4; }

    /// What a transparent bitmap leaves undrawn: unless set, the colour of its bottom left pixel.
    TColor GetTransparentColor() const;
    void SetTransparentColor(TColor value);

    /// An empty bitmap has a canvas too, which serves to measure text.
    TCanvas& Canvas() { return canvas_; }
    /// The bytes of a row, counted from the top. Throws `EListError` for a row that does not exist.
    std::uint8_t* ScanLine(int y) { return RowAddress(y); }
    const std::uint8_t* ScanLine(int y) const { return RowAddress(y); }
    /// A row of a 32-bit bitmap.
    std::span<RGBQUAD> Quads(int y);
    /// The header and the pixels in one block.
    std::vector<std::uint8_t> PackedDib() const;

    void Draw(HDC dc, const TRect& rect) const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TBitmap>(*this); }

private:
    class BitmapCanvas : public TCanvas {
    public:
        explicit BitmapCanvas(TBitmap& bitmap) : bitmap_{bitmap} {}

    private:
        HDC CreateHandle() override { return bitmap_.Context(); }

        TBitmap& bitmap_;
    };

    HDC Context() const;
    std::uint8_t* RowAddress(int y) const;
    std::size_t Stride() const;
    void Reshape(TSize size, TPixelFormat format);
    /// Makes new pixels and hands back the old ones.
    BitmapHandle Allocate(TSize size, TPixelFormat format);

    TSize size_;
    TPixelFormat format_ = pf24bit;
    std::optional<TColor> transparentColor_;
    std::uint8_t* bits_ = nullptr;
    // In this order, so that each goes before what it has selected.
    BitmapHandle handle_;
    mutable MemoryDC dc_;
    BitmapCanvas canvas_{*this};
};

/// Describes pixels whose rows run from the top down.
BITMAPINFO DescribeDib(TSize size, TPixelFormat format);

}  // namespace kv
