#pragma once

#include "platform/rtl/Strings.h"
#include "resources/layouts/GoodsInfoManageLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"
#include "views/common/CatalogueView.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"

namespace kv {

/// The goods catalogue of the current company, with its tax classification coding.
class TFrm_GoodsInfoManage : public TCatalogueView, public TGoodsInfoManageLayout {
public:
    KV_DESCRIBED

    void RefreshCompany() override;

    /// The texts of the two columns that no field holds as it is shown: 含税单价 and 享受优惠政策.
    static void GetComputedText(TVirtualNode* node, int column, String& text, const String& fieldName,
                                IDataRow& row);

    Ref<IGoodsManager> GoodsManager;
    Ref<IGoodsInfoQueryCondition> GoodsInfoQueryCondition;
    Ref<IBasicInfoOperator> BasicInfoOperator;
    Ref<IIntelligentCodeForm> GoodsIntelligentCodeForm;
    Ref<IPreferentialdutyKinds> PreferentialdutyKinds;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override;

    void Reload() override { ReloadGoods(); }
    void btnSearchClick() override;
    void btnNewlyAddClick() override;
    void ModifyRow(IDataRow& row) override;
    void DeleteTickedRows() override;
    void ImportFile(const String& fileName, int& successCount, int& failCount) override;
    TStringDynArray ExportCells(IDataRow& row) override;

private:
    enum TQueryMode { qmSearchBox, qmConditions };

    void DoAfterShow();
    /// Queries by the conditions of the popup; a failure of that query is not caught here.
    void btnQueryClick();
    void btnAutoAssignCodeClick();
    void btnBatchAssignCodeClick();
    void btnGetKPJGoodsInfoClick();

    struct TTaxClassChoice {
        String Code, Name, Preference;
    };
    /// Lets the user choose one code for the ticked goods.
    std::optional<TTaxClassChoice> PickTaxClass(const String& title);

    /// Opens the edit dialog on a record that `load` fills, and reloads once it is saved.
    void EditGoods(TOperateMode mode, const std::function<void(IQN_JCXX_SPXX& goods)>& load);
    /// Repeats the last query; the list keeps its rows when the business layer refuses.
    void ReloadGoods();
    Ref<IDataSet> QueryGoods(TQueryMode mode);
    /// The application type of the issuing settings; empty, after a message, when there are none.
    String GetAppType();
    void LoadDiscountKinds();
    void LoadPreferentialKinds();
    /// The distinct names of the listed goods that have no classification code, in the order of the list.
    TStringDynArray UncodedNames(IDataSet& goods, bool bwCodes) const;

    TQueryMode FQueryMode = qmSearchBox;
    Owned<TFrm_SetGoodsInfoQueryCase> FQueryCase;
    /// The names of the preferential policies, for the dialogs.
    TStringList FPreferenceNames;
    /// The exemption types of application type "05", each as "name=code".
    TStringList FExemptionKinds;
};

}  // namespace kv
