#pragma once

#include "resources/layouts/CatalogueLayout.h"

namespace kv {

struct TGoodsInfoManageLayout : TCatalogueLayout {
    TModalSpeedButton* btnAutoAssignCode = nullptr;
    TModalSpeedButton* btnBatchAssignCode = nullptr;
    TModalSpeedButton* btnGetKPJGoodsInfo = nullptr;
    /// Lies on `pnlExport`, which stays hidden.
    TModalSpeedButton* btnExport = nullptr;
    TXPTilerEditEx* edtSPXX = nullptr;
    TVirtualStringTree* vstGoodsInfo = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
