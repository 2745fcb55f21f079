/*
 * Serves the views with the current company's goods and with tax classes for them. The class adds
 * no state of its own: it works on the database and on a catalogue made for the store's taxpayer
 * number. Coding runs in two steps, as the suggesting methods only read and the saving ones write
 * what the user accepted. Suggestions for one goods name share a ranking query; those for a list
 * of names give one class per name.
 */
#pragma once

#include "host/business/Catalogue.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// The current company's goods, and their coding against the table of tax classes.
class TGoodsManager : public TStoreObject<IGoodsManager> {
public:
    using TStoreObject::TStoreObject;

    // The catalogue.
    Ref<IDataSet> GetGoodsInfoByCodeOrName(const String& spxx) override;
    Ref<IDataSet> GetGoodsInfoByConditions(const Ref<IGoodsInfoQueryCondition>& condition) override;
    bool CheckIsExistsGoods(const String& goodsCode) override;
    String GenerateGoodsCode() override;
    void SaveSPXXToDB(const Ref<IQN_JCXX_SPXX>& spxx, int operateMode) override;
    void DeleteGoodsInfo(const TIntegerDynArray& goodsIds) override;
    void ImportSPXX(const String& fileName, int& importSuccessCount, int& importFailCount) override;
    void GetBillingMachineGoodsInfo() override;

    // The table of tax classes.
    bool GetTaxClassEnableState() override;
    void SetTaxClassEnableState(bool value) override;
    Ref<IDataSet> GetGoodsTaxClassInfo(const String& ssflbm, const String& ssflmc, const String& hzx,
                                       const String& kyzt) override;
    // False can mean an unknown code, an unavailable class or an empty table;
    // `checkDataSetIsEmpty` tells the last case from the others.
    bool CheckTaxClassIsEnable(const String& ssflbm, bool& checkDataSetIsEmpty) override;
    Ref<IDataSet> GetDiscountKinds() override;
    String GetDiscountKindsBySSFLBM(const String& ssflbm) override;

    // Coding.
    Ref<IDataSet> GetTaxClassDataSetByGoodsName(const String& goodsName) override;
    // `spflbm` heads the answer if that class is usable, even when it does not suit the name.
    Ref<IDataSet> GetGoodsTaxCodeInfoByGoodsName(const String& goodsName, const String& spflbm) override;
    TStringDynArray GetUnassignedCodeHwmcList() override;
    Ref<IDataSet> GetIntelligentCodeByGoodsName(const TStringDynArray& hwmcList) override;
    void SaveIntelligentCodeGoodsInfo(const TSPXXList& goodsList) override;
    // One id that no longer exists refuses the whole batch.
    void BatchAssignCode(const TIntegerDynArray& spids, const String& taxClassCode,
                         const String& taxClassName, const String& yhlxdm, const String& appType) override;
    String GetBWSSFLBMUseMode() override;
    bool AddBWCustomSSFLBM(const String& sjbm, const String& spmc, const String& spsm, const String& kjm,
                           const String& ggxh, const String& dw, const String& dj, const String& xsyhbz,
                           const String& yhsm, const String& slv, const String& yhslvbz, const String& hsbz,
                           String& bwspflbm) override;

    /// Lists the goods of company ?1 that have ?2 in their code or name.
    static const String SearchSql;

private:
    // Made anew at each call, so it takes the taxpayer number that the store has at that moment.
    TCatalogue Catalogue() const { return {*store_, store_->Nsrsbh()}; }
    /// The usable classes that suit a name, the best first, and before them all `firstCode`.
    Ref<IDataSet> Suggest(const String& fields, const String& goodsName, const String& firstCode);
};

}  // namespace kv::host
