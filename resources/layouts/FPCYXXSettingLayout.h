#pragma once

#include "resources/layouts/SettingPageLayout.h"

namespace kv {

struct TFPCYXXSettingLayout : TSettingPageLayout {
    // The company's name and number, address and telephone, bank and account.
    TXPTilerEditEx* XPTEdt_NSRMC = nullptr;
    TXPTilerEditEx* XPTEdt_NSRSBH = nullptr;
    TXPTilerEditEx* XPTEdt_DZDH = nullptr;
    TXPTilerEditEx* XPTEdt_KHHJZH = nullptr;
    // Drawer, payee and reviewer.
    TXPTilerEditEx* XPTEdt_KPR = nullptr;
    TXPTilerEditEx* XPTEdt_SKR = nullptr;
    TXPTilerEditEx* XPTEdt_FHR = nullptr;
    TVirtualStringTree* VST_BillTypeInfo = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
