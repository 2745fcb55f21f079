#include "framework/common/Kelvora_Common_Invokable.h"

#include "platform/rtl/ClassInfo.h"

namespace kv {

const TClassInfo TKVInvokableObject::Info =
    Describe<TKVInvokableObject, TKVObject>("TKVInvokableObject", "Kelvora_Common_Invokable")
        // Callers may ask for these two by name, but scripts do not see them.
        .OpaqueMethod("UnitName", &TKVInvokableObject::UnitName)
        .OpaqueMethod("GetClassPath", &TKVInvokableObject::GetClassPath)
        .Method("GetVersion", &TKVInvokableObject::GetVersion);

String TKVInvokableObject::UnitName() const {
    return ClassType().Unit;
}

String TKVInvokableObject::GetClassPath() const {
    String path = ClassName();
    for (TClass type = ClassType().Parent; type; type = type->Parent) path = type->Name + '>' + path;
    return path;
}

}  // namespace kv
