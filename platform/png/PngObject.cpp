#include "platform/png/PngObject.h"

#include <cstring>

#include "platform/rtl/Format.h"

namespace kv {
namespace {

/// Where position `offset` of a run of `length` falls in a run of `sourceLength`.
int Nearest(int offset, int length, int sourceLength) {
    return Round(static_cast<double>(offset) * sourceLength / length);
}

RGBQUAD Premultiplied(TPNGPixel pixel) {
    const auto scale = [pixel](BYTE value) { return static_cast<BYTE>((value * pixel.Alpha + 127) / 255); };
    return {scale(pixel.Blue), scale(pixel.Green), scale(pixel.Red), pixel.Alpha};
}

}  // namespace

TPNGObject::TPNGObject(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width > kMaxPngPixels / height)
        throw EPNGError{Format("An image of %d x %d is too large", width, height)};
    image_ = {width, height, COLOR_RGBALPHA, true, std::vector<TPNGPixel>(width * height)};
}

TPNGObject TPNGObject::FromResource(StringView name, HMODULE module) {
    TPNGObject image;
    image.LoadFromResourceName(module, name);
    return image;
}

TGraphicFormat TPNGObject::FileFormat() {
    return {"PNG", "Portable Network Graphics", typeid(TPNGObject),
            [](std::string_view bytes) -> std::unique_ptr<TGraphic> {
                auto image = std::make_unique<TPNGObject>();
                image->LoadFromBytes(bytes);
                return image;
            }};
}

void TPNGObject::LoadFromBytes(std::string_view bytes) {
    image_ = DecodePng(bytes);
    Changed();
}

void TPNGObject::LoadFromResourceName(HMODULE module, StringView name) {
    const HRSRC resource = FindResourceW(module, ToWide(name).c_str(), RT_RCDATA);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes) throw EPNGError{Format("The PNG resource %s was not found", name)};
    LoadFromBytes({static_cast<const char*>(bytes), SizeofResource(module, resource)});
}

void TPNGObject::Assign(const TPNGObject& source) {
    image_ = source.image_;
    Changed();
}

void TPNGObject::CreateAlpha() {
    if (image_.ColorType == COLOR_GRAYSCALE) image_.ColorType = COLOR_GRAYSCALEALPHA;
    if (image_.ColorType == COLOR_RGB) image_.ColorType = COLOR_RGBALPHA;
    image_.HasTransparency = true;
}

std::span<TPNGPixel> TPNGObject::Row(int y) {
    CheckIndex(y, Height());
    return std::span{image_.Pixels}.subspan(y * Width(), Width());
}

std::span<const TPNGPixel> TPNGObject::Row(int y) const {
    return const_cast<TPNGObject*>(this)->Row(y);
}

TPNGObject TPNGObject::SubImage(const TRect& rect) const {
    TPNGObject part{rect.Width(), rect.Height()};
    CopyScaled(rect, part, part.Rect());
    return part;
}

void TPNGObject::CopyScaled(const TRect& from, TPNGObject& target, const TRect& to) const {
    if (from.IsEmpty()) return;
    const TRect area = to.Intersection(target.Rect());
    for (int y = area.Top; y < area.Bottom; ++y) {
        const int sourceY = from.Top + Nearest(y - to.Top, to.Height(), from.Height());
        if (sourceY < 0 || sourceY >= Height()) continue;
        const auto source = Row(sourceY);
        const auto row = target.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            const int sourceX = from.Left + Nearest(x - to.Left, to.Width(), from.Width());
            if (sourceX < 0 || sourceX >= Width()) continue;
            const BYTE alpha = target.GetTransparent() ? source[sourceX].Alpha : row[x].Alpha;
            row[x] = source[sourceX];
            row[x].Alpha = alpha;
        }
    }
}

TBitmap TPNGObject::ToBitmap() const {
    TBitmap bitmap{Width(), Height(), pf32bit};
    if (!Empty())
        std::memcpy(bitmap.ScanLine(0), image_.Pixels.data(), std::span{image_.Pixels}.size_bytes());
    bitmap.SetPixelFormat(pf24bit);
    return bitmap;
}

void TPNGObject::Draw(HDC dc, const TRect& rect) const {
    if (Empty() || rect.IsEmpty()) return;
    if (!GetTransparent()) return ToBitmap().Draw(dc, rect);
    TBitmap bitmap{Width(), Height(), pf32bit};
    for (int y = 0; y < Height(); ++y) std::ranges::transform(Row(y), bitmap.Quads(y).begin(), Premultiplied);
    AlphaBlend(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), bitmap.Canvas().Handle(), 0, 0, Width(),
               Height(), {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

void TPNGObject::DrawThreeSliced(TCanvas& canvas, const TRect& rect, TSliceAxis axis, int cap) const {
    const auto sources = ThreeSlices(Rect(), axis, cap);
    if (rect.IsEmpty() || sources.back().IsEmpty()) return;
    const auto targets = ThreeSlices(rect, axis, cap);
    for (std::size_t i = 0; i < sources.size(); ++i) canvas.StretchDraw(targets[i], SubImage(sources[i]));
}

std::array<TRect, 3> ThreeSlices(const TRect& rect, TSliceAxis axis, int cap) {
    const auto [left, top, right, bottom] = rect;
    if (axis == saHorizontal)
        return {{{left, top, left + cap, bottom}, {right - cap, top, right, bottom}, rect.Inflated(-cap, 0)}};
    return {{{left, top, right, top + cap}, {left, bottom - cap, right, bottom}, rect.Inflated(0, -cap)}};
}

}  // namespace kv
