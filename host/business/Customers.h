#pragma once

#include "host/business/Store.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// The current company's customers. No two of them have both the same name and the same taxpayer number.
Ref<ICustomerManager> MakeCustomerManager(const std::shared_ptr<TStore>& store);

}  // namespace kv::host
