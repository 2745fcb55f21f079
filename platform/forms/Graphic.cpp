#include "platform/forms/Graphic.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

std::vector<TGraphicFormat> formats;

}  // namespace

void TGraphic::SetTransparent(bool value) {
    if (Changes(transparent_, value)) Changed();
}

void TGraphic::Changed() const {
    Fire(OnChange);
}

void TPicture::Assign(const TPicture& source) {
    Hold(source.graphic_ ? source.graphic_->Clone() : nullptr);
}

void TPicture::LoadFromFile(StringView path) {
    const String extension = ExtractFileExt(path);
    for (const TGraphicFormat& format : formats)
        if (std::ranges::equal("." + format.Extension, extension, {}, UpCase, UpCase))
            return Hold(format.Read(ReadFileBytes(path)));
    throw ENotSupported{"Unknown picture file extension (" + extension + ")"};
}

void TPicture::RegisterFileFormat(TGraphicFormat format) {
    formats.push_back(std::move(format));
}

void TPicture::UnregisterGraphicClass(std::type_index graphicClass) {
    std::erase_if(formats, [graphicClass](const auto& format) { return format.Class == graphicClass; });
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_) graphic_->OnChange = [this] { Fire(OnChange); };
    Fire(OnChange);
}

String GraphicExtension(std::type_index graphicClass) {
    const auto format = std::ranges::find(formats, graphicClass, &TGraphicFormat::Class);
    return format == formats.end() ? String{} : format->Extension;
}

}  // namespace kv
