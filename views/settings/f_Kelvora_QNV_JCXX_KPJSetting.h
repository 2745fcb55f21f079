#pragma once

#include "resources/layouts/KPJSettingLayout.h"
#include "views/settings/SettingFields.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// The settings of the tax-control invoicing system: its program and the secrets that open it. Which system
/// it is, the page only shows.
class TfrmKPJSetting : public TfrmSettingBase, public TKPJSettingLayout {
public:
    void Load() override;
    bool IsModified() override;
    bool Save() override;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void ForgetCompany() override;

private:
    void DoAfterShow();
    void btnSelectClick();
    void btnSaveClick() { Save(); }

    void LoadSystems();
    void LoadTaxClassOption();
    void ShowAppInfo(const Ref<IDataSet>& info);
    void SelectSystem(const String& code);
    /// The selected system's code. Without one it is the stored code, which this page could not set again.
    String SystemCode() const;
    bool CheckRequiredFields();

    TRecordEdits edits_;
    // What was last loaded or saved.
    Ref<IDataSet> FAppInfo;
    String FSystemName;
    bool FTaxClassEnabled = false;
};

}  // namespace kv
