#include "framework/common/f_Kelvora_QN_Common_PubFun.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Windows.h"

#include <objbase.h>

namespace kv {

String ExtractDelimitedField(StringView text, int index, char separator) {
    if (index < 0) return {};
    for (; index > 0; --index) {
        const std::size_t end = text.find(separator);
        if (end == StringView::npos) return {};
        text.remove_prefix(end + 1);
    }
    return String{text.substr(0, text.find(separator))};
}

String CreateGUIDString() {
    GUID guid;
    OleCheck(CoCreateGuid(&guid));
    wchar_t text[sizeof "{00000000-0000-0000-0000-000000000000}"];
    StringFromGUID2(guid, text, std::size(text));
    return FromWide(text);
}

}  // namespace kv
