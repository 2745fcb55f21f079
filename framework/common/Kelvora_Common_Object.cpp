#include "framework/common/Kelvora_Common_Object.h"

#include "platform/rtl/ClassInfo.h"

namespace kv {

const TClassInfo TKVObject::Info = Describe<TKVObject, TObject>("TKVObject", "Kelvora_Common_Object");

const TClassInfo TKVInterfacedObject::Info =
    Describe<TKVInterfacedObject, TKVObject>("TKVInterfacedObject", "Kelvora_Common_Object");

KVException KVException::CreateFmt(int code, StringView format, const TFormatArgs& args) {
    return {code, FormatArgs(format, args)};
}

}  // namespace kv
