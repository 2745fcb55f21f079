#pragma once

#include "host/business/Store.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// A company's invoicing system and invoice details, and the limits and print settings that all share.
Ref<IBasicInfoOperator> MakeBasicInfoOperator(const std::shared_ptr<TStore>& store);

}  // namespace kv::host
