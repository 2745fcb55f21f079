#include "host/business/Business.h"

#include "host/business/Accounts.h"
#include "host/business/BasicInfo.h"
#include "host/business/Customers.h"
#include "host/business/GoodsManager.h"
#include "host/business/Kinds.h"
#include "host/business/Settings.h"
#include "host/business/TaxClasses.h"

namespace kv::host {

TBusiness::TBusiness(const std::filesystem::path& folder, TWarningEvent warn)
    : Store{std::make_shared<TStore>(folder, std::move(warn))},
      Accounts{MakeAccountManager(Store)},
      UserStorage{MakeUserStorage(Store)},
      BasicInfo{MakeBasicInfoOperator(Store)},
      Goods{MakeRef<TGoodsManager>(Store)},
      Customers{MakeCustomerManager(Store)},
      TaxClassUpdater{MakeTaxClassUpdater(Store)},
      InvoiceKinds{MakeInvoiceKinds()},
      AppKinds{MakeThirdpartyAppKinds()},
      ExemptionKinds{MakePreferentialdutyKinds()} {}

}  // namespace kv::host
