#pragma once

#include <deque>

#include "framework/list/ColumnEditManager.h"
#include "resources/layouts/FPCYXXSettingLayout.h"
#include "views/settings/SettingFields.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// The details that every invoice of the company carries, and the limit of each invoice type.
class TfrmFPCYXXSetting : public TfrmSettingBase, public TFPCYXXSettingLayout {
public:
    void Load() override;
    bool IsModified() override;
    bool Save() override;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { ClearBillTypeRows(); }
    void ForgetCompany() override;

private:
    /// An invoice type's code and name, and the most that one invoice may come to; 0 is no limit.
    struct TBillTypeInfo {
        int FPLXDM;
        String FPLXMC;
        double DJKPXE;
    };

    void FormClick() { VST_BillTypeInfo->EndEditNode(); }
    void btnSaveClick();
    static void VST_BillTypeInfoGetText(TVirtualStringTree* tree, TVirtualNode* node, int column,
                                        TVSTTextType textType, String& text);
    static bool CreateLimitEditor(TVirtualStringTree* tree, TVirtualNode* node, int column,
                                  TWinControl* control, String& text);
    void BillTypeLimitEdited(TVirtualStringTree* tree, TVirtualNode* node, int column, const String& text);
    /// Lets through what an amount in yuan may hold.
    static void NumericKeyFilter(TObject* sender, wchar_t& key);

    /// False when they could not be read, which the user has been told.
    bool LoadDetails();
    void ApplyDrawerRule();
    void LoadBillTypes();
    void ClearBillTypeRows();
    bool CheckRequiredFields();
    void SaveDetails();
    /// The rest of a save that comes after the host has switched to another company.
    bool FinishLateSave();

    TRecordEdits edits_;
    /// What was last loaded or saved.
    Ref<IDataSet> FBasicInfo;
    /// The list's nodes point into it.
    std::deque<TBillTypeInfo> FBillTypeRows;
    bool FLimitsModified = false;
    TVTColumnEditPropertyManager FColumnEditor;
};

}  // namespace kv
