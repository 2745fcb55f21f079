#pragma once

#include "resources/layouts/GoodsTaxClassCodingLayout.h"
#include "views/common/Behaviours.h"
#include "views/common/Lists.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// The table of tax classification codes, which the user searches and updates from the tax bureau. After an
/// update it offers to code the goods that have no code yet. Nothing here is ever to be saved.
class TFrm_GoodsTaxClassCoding : public TfrmSettingBase, public TGoodsTaxClassCodingLayout {
public:
    void Load() override {}
    bool IsModified() override { return false; }
    bool Save() override { return true; }

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { FDataSource.reset(); }

private:
    void DoAfterShow() { QueryTaxClassCodes(); }
    void btnSeekClick() { QueryTaxClassCodes(); }
    void btnUpdateClick();
    static void GetComputedText(TVirtualNode* node, int column, String& text, const String& fieldName,
                                IDataRow& row);

    /// Lists what the filters ask for. A refusal leaves the list as it was.
    void QueryTaxClassCodes();
    /// Whether the table is to be updated now. False when the user has been told why not.
    bool UpdateIsDue();
    /// True when the table was updated; otherwise the user has been told why not.
    bool UpdateTaxClassCodes();
    /// Hands the goods without a code to intelligent coding, if the user wants that.
    void OfferIntelligentCoding();

    std::unique_ptr<TKVDataSource> FDataSource;
    TPlaceholder nameBox_;
};

}  // namespace kv
