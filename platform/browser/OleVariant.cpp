#include "platform/browser/OleVariant.h"

namespace kv {

OleString::OleString(StringView text) : text_{SysAllocString(ToWide(text).c_str())} {
    if (!text_) throw EOutOfResources{"Out of memory"};
}

BSTR* OleString::Out() {
    SysFreeString(std::exchange(text_, nullptr));
    return &text_;
}

String OleString::Text() const {
    return FromOleString(text_);
}

String FromOleString(BSTR text) {
    return text ? FromWide({text, SysStringLen(text)}) : String{};
}

}  // namespace kv
