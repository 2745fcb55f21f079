#pragma once

#include "resources/layouts/SettingPageLayout.h"

namespace kv {

struct TQdSettingLayout : TSettingPageLayout {
    TXPTillerRadioButton* rbPrintSaleReport = nullptr;
    TXPTillerRadioButton* rbNonePrintSaleReport = nullptr;
    TXPTillerComboBoxEx* cbbPrinterList = nullptr;
    TXPTilerEditEx* edtUpDownOffset = nullptr;
    TXPTilerEditEx* edtLeftRightOffset = nullptr;
    TOrdoPanel* pnlClent = nullptr;
    TModalSpeedButton* btnShowFullScreen = nullptr;
    /// The report library draws its preview in here.
    TPanel* pnlListModule = nullptr;

protected:
    void Build(TForm& form);

private:
    void BuildPreview(const LayoutKit& kit);
};

}  // namespace kv
