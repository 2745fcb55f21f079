#pragma once

#include <vector>

#include "platform/rtl/ClassInfo.h"

namespace kv {

using TMethodInfoArray = std::vector<const TMethodInfo*>;

/// The published methods of the class, then those of each ancestor up to the root, each class's in the order
/// in which it publishes them.
void GetMethodInfos(TClass type, TMethodInfoArray& methods);
/// Null for a method that is published without its signature, and for none.
const TSignature* GetMethodReturnInfo(const TMethodInfo* entry);
/// The published properties of the root first, then those of each descendant down to the class.
std::vector<const TPropertyInfo*> GetPropInfos(TClass type);

}  // namespace kv
