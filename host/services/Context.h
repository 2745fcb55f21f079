#pragma once

#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "host/business/Business.h"

namespace kv::host {

/// The product context of a host that is installed in `rootFolder` and has no login.
Ref<IQNContext> MakeContext(const TBusiness& business, const std::filesystem::path& rootFolder);

}  // namespace kv::host
