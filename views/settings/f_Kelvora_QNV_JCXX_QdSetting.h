#pragma once

#include "resources/layouts/QdSettingLayout.h"
#include "views/settings/SalesListPreview.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// How the sales list is printed, above a preview of it. The settings are written to the host's storage and
/// read back through the business layer.
class TfrmQdSetting : public TfrmSettingBase, public TQdSettingLayout {
public:
    void Load() override;
    bool IsModified() override;
    bool Save() override;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { preview_.Unload(); }

private:
    void FormShow();
    void btnSaveClick() { Save(); }
    void btnShowFullScreenClick();
    /// Both offsets share it: whole millimetres, which may be negative.
    static void edtUpDownOffsetKeyPress(TObject* sender, wchar_t& key);
    void edtUpDownOffsetExit(TObject* sender);

    void LoadPrinters();
    /// A stored printer that is gone is a difference. Without printers there is none, since nothing can be
    /// chosen and nothing saved.
    bool PrinterDiffersFrom(int index);
    /// Shows the notice and puts the focus where something is missing. Answers false.
    bool Refuse(TNoticeCode notice, TWinControl& control);
    void Store();

    TSalesListPreview preview_;
    String FTemplatePath;
    bool FPrintAfterIssue = false;
    int FDefaultPrinterIndex = 0;
};

}  // namespace kv
