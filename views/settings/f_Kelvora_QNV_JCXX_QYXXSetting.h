#pragma once

#include <deque>

#include "framework/list/ColumnEditManager.h"
#include "resources/layouts/QYXXSettingLayout.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// Lists all the host's accounts, whichever company is current, and renames their invoicing points.
class TfrmQYXXSetting : public TfrmSettingBase, public TQYXXSettingLayout {
public:
    void Load() override;
    bool IsModified() override;
    bool Save() override;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { ClearAccountRows(); }

private:
    /// A copy of an account. Only `KPJMC`, the name of its invoicing point, ever changes.
    struct TTempAccount {
        String Nsrmc, Nsrsbh, KPJMC, KPJH;
    };

    void FormClick() { VST_BillTypeInfo->EndEditNode(); }
    void btnSaveClick();
    static void VST_BillTypeInfoGetText(TVirtualStringTree* tree, TVirtualNode* node, int column,
                                        TVSTTextType textType, String& text);
    static void VST_BillTypeInfoEditing(TVirtualStringTree* tree, TVirtualNode* node, int column,
                                        bool& allowed);
    static bool CreatePointNameEditor(TVirtualStringTree* tree, TVirtualNode* node, int column,
                                      TWinControl* control, String& text);
    void PointNameEdited(TVirtualStringTree* tree, TVirtualNode* node, int column, const String& text);

    void ClearAccountRows();
    /// Tells the server. A failure is reported, but the name is saved all the same.
    void Synchronize(const String& nsrsbh);

    /// The list's nodes point into it.
    std::deque<TTempAccount> FAccountRows;
    bool FModified = false;
    TVTColumnEditPropertyManager FColumnEditor;
};

}  // namespace kv
