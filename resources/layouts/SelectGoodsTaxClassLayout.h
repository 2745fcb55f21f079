#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TSelectGoodsTaxClassLayout : TDialogLayout {
    TOrdoPanel* pnlQueryArea = nullptr;
    TXPTillerLabel* lblCurrentGoodsName = nullptr;
    TXPTilerEditEx* edtSSFLBM = nullptr;
    /// A part of the name, or a keyword.
    TXPTilerEditEx* edtSSFLMC = nullptr;
    TModalSpeedButton* btnQuery = nullptr;
    TVirtualStringTree* vstGoodsTaxClassInfo = nullptr;
    TModalSpeedButton* btnConfirm = nullptr;
    TModalSpeedButton* btnClose = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
