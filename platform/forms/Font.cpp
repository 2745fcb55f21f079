#include "platform/forms/Font.h"

#include "platform/rtl/Scope.h"

namespace kv {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

TFont::TFont() : face_{std::make_shared<Face>()} {}

bool TFont::operator==(const TFont& other) const {
    return color_ == other.color_ && (face_ == other.face_ || face_->Look == other.face_->Look);
}

void TFont::Assign(const TFont& source) {
    // An equal face is kept if it has a handle, which a window may be using.
    const bool sameFace = face_ == source.face_ || face_->Look == source.face_->Look;
    if (!sameFace || !face_->Handle) face_ = source.face_;
    if (Changes(color_, source.color_) || !sameFace) Fire(OnChange);
}

template <class T>
void TFont::Change(T Description::*field, const T& value) {
    Description look = face_->Look;
    if (!Changes(look.*field, value)) return;
    // The old handle lasts until its users have been told.
    const auto previous = std::exchange(face_, std::make_shared<Face>(std::move(look), FontHandle{}));
    Fire(OnChange);
}

void TFont::SetName(const String& value) {
    Change(&Description::Name, value);
}

void TFont::SetHeight(int value) {
    Change(&Description::Height, value);
}

int TFont::GetSize() const {
    return -MulDiv(GetHeight(), kPointsPerInch, kPixelsPerInch);
}

void TFont::SetSize(int value) {
    SetHeight(-MulDiv(value, kPixelsPerInch, kPointsPerInch));
}

void TFont::SetStyle(TFontStyles value) {
    Change(&Description::Style, value);
}

void TFont::SetCharset(int value) {
    Change(&Description::Charset, value);
}

void TFont::SetColor(TColor value) {
    if (Changes(color_, value)) Fire(OnChange);
}

HFONT TFont::Handle() const {
    if (!face_->Handle) {
        const Description& look = face_->Look;
        LOGFONTW font{};
        font.lfHeight = look.Height;
        font.lfWeight = look.Style.Has(fsBold) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = look.Style.Has(fsItalic);
        font.lfUnderline = look.Style.Has(fsUnderline);
        font.lfStrikeOut = look.Style.Has(fsStrikeOut);
        font.lfCharSet = static_cast<BYTE>(look.Charset);
        ToWide(look.Name).copy(font.lfFaceName, LF_FACESIZE - 1);
        face_->Handle = FontHandle{CreateFontIndirectW(&font)};
    }
    return face_->Handle.Get();
}

}  // namespace kv
