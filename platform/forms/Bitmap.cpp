#include "platform/forms/Bitmap.h"

#include <cstring>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Scope.h"

namespace kv {

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
    Reshape({width, height}, format);
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this) return;
    if (size_ != source.size_ || format_ != source.format_) Allocate(source.size_, source.format_);
    if (!Empty()) std::memcpy(ScanLine(0), source.ScanLine(0), Stride() * size_.cy);
    TGraphic::operator=(source);
    transparentColor_ = source.transparentColor_;
    Changed();
}

TColor TBitmap::GetTransparentColor() const {
    if (transparentColor_ || Empty()) return transparentColor_.value_or(clWhite);
    const std::uint8_t* corner = ScanLine(size_.cy - 1);
    return Rgb(corner[2], corner[1], corner[0]);
}

void TBitmap::SetTransparentColor(TColor value) {
    if (Changes(transparentColor_, value)) Changed();
}

std::span<RGBQUAD> TBitmap::Quads(int y) {
    if (format_ != pf32bit) throw EInvalidOperation{"The bitmap does not have 32-bit pixels"};
    return {reinterpret_cast<RGBQUAD*>(ScanLine(y)), static_cast<std::size_t>(size_.cx)};
}

std::vector<std::uint8_t> TBitmap::PackedDib() const {
    const BITMAPINFOHEADER header = DescribeDib(size_, format_).bmiHeader;
    std::vector<std::uint8_t> block(sizeof header + Stride() * size_.cy);
    std::memcpy(block.data(), &header, sizeof header);
    if (!Empty()) std::memcpy(block.data() + sizeof header, ScanLine(0), block.size() - sizeof header);
    return block;
}

void TBitmap::Draw(HDC dc, const TRect& rect) const {
    if (Empty()) return;
    if (!GetTransparent()) return CopyPixels(dc, rect, Context(), Rect());
    TransparentBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), Context(), 0, 0, size_.cx, size_.cy,
                   ColorToRGB(GetTransparentColor()));
}

HDC TBitmap::Context() const {
    if (!dc_) {
        dc_ = MemoryDC{CreateCompatibleDC(nullptr)};
        if (!dc_) throw EOutOfResources{"No device context is left for a bitmap"};
        if (handle_) SelectObject(dc_.Get(), handle_.Get());
    }
    return dc_.Get();
}

std::uint8_t* TBitmap::RowAddress(int y) const {
    CheckIndex(y, size_.cy);
    GdiFlush();
    return bits_ + Stride() * y;
}

std::size_t TBitmap::Stride() const {
    return (static_cast<std::size_t>(size_.cx) * BytesPerPixel() + 3) / 4 * 4;
}

void TBitmap::Reshape(TSize size, TPixelFormat format) {
    size = {std::max(size.cx, 0), std::max(size.cy, 0)};
    if (size == size_ && format == format_) return;
    const TRect kept = Rect().Intersection({0, 0, size.cx, size.cy});
    const BitmapHandle previous = Allocate(size, format);
    if (!Empty()) std::memset(bits_, 0xFF, Stride() * size_.cy);
    if (!kept.IsEmpty()) {
        const MemoryDC source{CreateCompatibleDC(nullptr)};
        const SelectedObject selected{source.Get(), previous.Get()};
        CopyPixels(Context(), kept, source.Get(), kept);
    }
    Changed();
}

BitmapHandle TBitmap::Allocate(TSize size, TPixelFormat format) {
    // An empty bitmap still has one pixel, which takes the old ones' place in the context.
    const BITMAPINFO info = DescribeDib({std::max(size.cx, 1), std::max(size.cy, 1)}, format);
    void* bits = nullptr;
    BitmapHandle handle{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!handle) throw EOutOfResources{Format("There is no room for a bitmap of %d x %d", size.cx, size.cy)};
    if (dc_) SelectObject(dc_.Get(), handle.Get());
    size_ = size;
    format_ = format;
    bits_ = static_cast<std::uint8_t*>(bits);
    return std::exchange(handle_, std::move(handle));
}

BITMAPINFO DescribeDib(TSize size, TPixelFormat format) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = format == pf24bit ? 24 : 32;
    return info;
}

}  // namespace kv
