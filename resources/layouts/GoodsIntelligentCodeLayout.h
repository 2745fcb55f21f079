#pragma once

#include "resources/layouts/GoodsCodingDialogLayout.h"

namespace kv {

struct TGoodsIntelligentCodeLayout : TGoodsCodingDialogLayout {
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
