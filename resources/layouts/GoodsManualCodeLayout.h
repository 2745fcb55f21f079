#pragma once

#include "resources/layouts/GoodsCodingDialogLayout.h"

namespace kv {

struct TGoodsManualCodeLayout : TGoodsCodingDialogLayout {
    TXPTilerEditEx* edtInput = nullptr;
    TModalSpeedButton* btnQuery = nullptr;
    TModalSpeedButton* btnConfirm = nullptr;
    TModalSpeedButton* btnCancel = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
