#pragma once

#include "controls/panels/XPTillerPanel.h"
#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TSetGoodsInfoQueryCaseLayout {
    TXPTillerPanel* pnlMain = nullptr;
    /// A part of the goods' code or name.
    TXPTilerEditEx* edtSPXX = nullptr;
    TXPTilerEditEx* edtGGXH = nullptr;
    TXPTillerComboBoxEx* cbbTaxRate = nullptr;
    TXPTilerEditEx* edtDW = nullptr;
    TXPTillerComboBoxEx* cbbAssignCodeStatus = nullptr;
    /// A part of the classification's code or name.
    TXPTilerEditEx* edtSSFL = nullptr;
    TXPTillerComboBoxEx* cbbYHLX = nullptr;
    TXPTillerComboBoxEx* cbbXSYHZC = nullptr;
    TXPTilerEditEx* edtMemo = nullptr;
    TModalSpeedButton* btnSearch = nullptr;

protected:
    /// The lists start empty.
    void Build(TForm& form);
};

}  // namespace kv
