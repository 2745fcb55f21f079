#pragma once

#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "host/business/Store.h"

namespace kv::host {

/// One account for each company.
Ref<IQNAccountMgr> MakeAccountManager(const std::shared_ptr<TStore>& store);

}  // namespace kv::host
