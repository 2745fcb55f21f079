#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TGoodsTaxClassCodingLayout {
    TOrdoPanel* pnlMain = nullptr;
    TOrdoPanel* pnlTop = nullptr;
    TXPTillerLabel* lblTitle = nullptr;
    TOrdoPanel* pnlQuery = nullptr;
    TXPTilerEditEx* edtSSFLBM = nullptr;
    /// Name or keyword.
    TXPTilerEditEx* edtSSFLMC = nullptr;
    TXPTillerComboBoxEx* cbbSummItems = nullptr;
    TXPTillerComboBoxEx* cbbAvailableStatus = nullptr;
    TModalSpeedButton* btnSeek = nullptr;
    TModalSpeedButton* btnUpdate = nullptr;
    TVirtualStringTree* vstGoodsInfo = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
