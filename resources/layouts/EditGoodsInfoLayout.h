#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TEditGoodsInfoLayout : TDialogLayout {
    TXPTilerEditEx* edtSPBM = nullptr;
    TXPTilerEditEx* edtSPMC = nullptr;
    TXPTilerEditEx* edtGGXH = nullptr;
    TXPTilerEditEx* edtJLDW = nullptr;
    TXPTilerEditEx* edtDJ = nullptr;
    TXPTillerCheckBox* chkHSJBZ = nullptr;
    TXPTillerMemoEx* mmoBZ = nullptr;

    /// Read-only: the code is picked through `btnHelp`, which lies in its right end.
    TXPTilerEditEx* edtSSFLBM = nullptr;
    TModalSpeedButton* btnHelp = nullptr;
    TXPTilerEditEx* edtSSFLMC = nullptr;
    TXPTillerCheckBox* chkXSYHZC = nullptr;
    TXPTillerComboBoxEx* cbbYHLX = nullptr;
    TXPTillerComboBoxEx* cbbTaxRate = nullptr;
    /// The exemption type, for 百旺开票软件 only.
    TXPTillerLabel* lblMSLX = nullptr;
    TXPTillerComboBoxEx* cbbMSLX = nullptr;

    TModalSpeedButton* btnSave = nullptr;
    TModalSpeedButton* btnClose = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
