#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TGoodsIntelligentCodeLayout : TDialogLayout {
    static constexpr TSize kDesignSize{971, 536};

    TVirtualStringTree* vstGoodsCodeInfo = nullptr;
    /// Recommended, to be confirmed, to be picked by hand: the match states in order.
    TImageList* ImageList = nullptr;
    /// Lies on the caption of the check column.
    TXPTillerCheckBox* chkSelectAll = nullptr;
    TModalSpeedButton* btnSave = nullptr;
    TModalSpeedButton* btnCancel = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
