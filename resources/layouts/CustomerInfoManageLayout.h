#pragma once

#include "resources/layouts/CatalogueLayout.h"

namespace kv {

struct TCustomerInfoManageLayout : TCatalogueLayout {
    TModalSpeedButton* btnSynKPJKH = nullptr;
    TModalSpeedButton* btnExportKH = nullptr;
    TXPTilerEditEx* edtKHXX = nullptr;
    TVirtualStringTree* vstCustomerInfo = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
