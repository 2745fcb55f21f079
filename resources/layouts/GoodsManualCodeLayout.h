#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TGoodsManualCodeLayout : TDialogLayout {
    static constexpr TSize kDesignSize{971, 536};

    TXPTilerEditEx* edtInput = nullptr;
    TModalSpeedButton* btnQuery = nullptr;
    TVirtualStringTree* vstGoodsCodeInfo = nullptr;
    TModalSpeedButton* btnConfirm = nullptr;
    TModalSpeedButton* btnCancel = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
