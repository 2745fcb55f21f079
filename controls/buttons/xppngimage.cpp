/*
 * Adds PNG to the formats that pictures can load and removes it again, with registeredHere
 * remembering whether this module was the one that added it.
 */
#include "controls/buttons/xppngimage.h"

#include <utility>

#include "platform/png/PngObject.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

bool registeredHere = false;

void Announce(StringView format) {
    DebugOutput(Format(format, ExtractFileName(ModuleFileName()), "xppngimage"));
}

}  // namespace

String ModuleFileName() {
    return ModulePathOf(ThisModule());
}

void RegisterPngFormat() {
    if (!GraphicExtension(typeid(TPNGObject)).empty()) return;
    Announce("[%s][%s]:Register TPNGObject");
    TPicture::RegisterFileFormat(TPNGObject::FileFormat());
    registeredHere = true;
}

void UnregisterPngFormat() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (!std::exchange(registeredHere, false)) return;
    Announce("[%s][%s]:Unregister TPNGObject");
    TPicture::UnregisterGraphicClass(typeid(TPNGObject));
}

}  // namespace kv
