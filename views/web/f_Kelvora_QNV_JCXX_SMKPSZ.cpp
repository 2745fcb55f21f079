/*
 * Sends the embedded browser to the scan-code settings, at an address made from the handed-down
 * base address, the current company's number and its account's machine number.
 */
#include "views/web/f_Kelvora_QNV_JCXX_SMKPSZ.h"

#include "framework/services/ServiceHelpers.h"
#include "views/web/WebAddresses.h"

namespace kv {

void TfrmSMKPSeting::Load() {
    const String nsrsbh = CurrentNsrsbh();
    const Ref<IQNAccount> account = AccountMgr->GetAccountByNsrsbh(nsrsbh);
    if (!account) return MsgDialogBox->ShowInfo("纳税人信息异常。");
    const String address = SmkpAddress(FBaseUrl, nsrsbh, account->GetKPJH());
    Log->Debug("URL：" + address);
    EmbeddedWBMain->Navigate(address);
}

}  // namespace kv
