#pragma once

#include "resources/layouts/SettingPageLayout.h"

namespace kv {

struct TKPJSettingLayout : TSettingPageLayout {
    /// The invoicing systems with their codes. It is never shown.
    TXPTillerComboBoxEx* XPTCBB_ThirdBillSystem = nullptr;
    TXPTilerEditEx* edtThridAppName = nullptr;
    TXPTilerEditEx* edtPath = nullptr;
    TModalSpeedButton* btnSelect = nullptr;
    TXPTilerEditEx* edtUsername = nullptr;
    TXPTilerEditEx* edtPassword = nullptr;
    TXPTilerEditEx* edtCerPassword = nullptr;
    TXPTillerCheckBox* chkEnableTaxClass = nullptr;
    // Pictures only.
    TModalSpeedButton* btnHelp = nullptr;
    TModalSpeedButton* ModalSpeedButton1 = nullptr;
    TModalSpeedButton* ModalSpeedButton2 = nullptr;

    // The tax disk's row: caption, edit, picture and star.
    TXPTillerLabel* XPTillerLabel9 = nullptr;
    TXPTilerEditEx* edtSkpPassword = nullptr;
    TModalSpeedButton* ModalSpeedButton3 = nullptr;
    TXPTillerLabel* XPTillerLabel14 = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
