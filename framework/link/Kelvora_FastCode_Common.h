#pragma once

#include "framework/link/Kelvora_Application_SharedType.h"
#include "platform/rtl/Routines.h"

namespace kv {

/// The host's copies of the shared routines; a null entry leaves the module its own. The first word of a
/// second mapping holds its address.
using TFastCodeTable = TRoutineTable;

inline constexpr char kFastCodeMappingPrefix[] = "_KelvoraFastCodeShared.";

inline KernelHandle OpenFastCodeMapping(bool create) {
    return OpenProcessMapping(kFastCodeMappingPrefix, create);
}

}  // namespace kv
