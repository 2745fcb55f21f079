#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TEditCustomerInfoLayout : TDialogLayout {
    TXPTilerEditEx* edtKHMC = nullptr;
    TXPTilerEditEx* edtKHSH = nullptr;
    /// Address and telephone together.
    TXPTilerEditEx* edtLXDH = nullptr;
    /// Bank and account together.
    TXPTilerEditEx* edtKHH = nullptr;
    TXPTillerMemoEx* mmoBZ = nullptr;
    TModalSpeedButton* btnSave = nullptr;
    TModalSpeedButton* btnClose = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
