#pragma once

#include "framework/services/Kelvora_Application_Storage.h"
#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "host/business/Store.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// The business layer on one data folder: every interface that views are given.
struct TBusiness {
    /// Throws `KVMsgException`, and changes nothing, when the folder or its database cannot be used.
    TBusiness(const std::filesystem::path& folder, TWarningEvent warn);

    const std::shared_ptr<TStore> Store;
    const Ref<IQNAccountMgr> Accounts;
    const Ref<IStorage> UserStorage;
    const Ref<IBasicInfoOperator> BasicInfo;
    const Ref<IGoodsManager> Goods;
    const Ref<ICustomerManager> Customers;
    const Ref<IUpdateGoodsTaxClassCodingInfo> TaxClassUpdater;
    const Ref<IInvoiceKinds> InvoiceKinds;
    const Ref<IThirdpartyAppKinds> AppKinds;
    const Ref<IPreferentialdutyKinds> ExemptionKinds;
};

}  // namespace kv::host
