#include "framework/script/Kelvora_RTTI_TypeInfo.h"

namespace kv {

void GetMethodInfos(TClass type, TMethodInfoArray& methods) {
    methods.clear();
    for (; type; type = type->Parent)
        for (const TMethodInfo& method : type->Methods) methods.push_back(&method);
}

const TSignature* GetMethodReturnInfo(const TMethodInfo* entry) {
    return entry && entry->Signature ? &*entry->Signature : nullptr;
}

std::vector<const TPropertyInfo*> GetPropInfos(TClass type) {
    std::vector<TClass> lineage;
    for (; type; type = type->Parent) lineage.push_back(type);
    std::vector<const TPropertyInfo*> properties;
    for (auto each = lineage.rbegin(); each != lineage.rend(); ++each)
        for (const TPropertyInfo& property : (*each)->Properties) properties.push_back(&property);
    return properties;
}

}  // namespace kv
