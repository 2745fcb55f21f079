/*
 * Answers the views' goods searches and carries out their edits, deletions and imports. Searches
 * share one SELECT and come back as data sets; edits go through TCatalogue, and both imports end
 * in ImportGoods. An edit is matched to its stored record by code, completed from that record and
 * saved within one transaction.
 */
#include "host/business/GoodsManager.h"

#include "host/business/DataSet.h"
#include "host/business/Import.h"
#include "host/business/Refusal.h"

namespace kv::host {
namespace {

// The aliases are the field names that views read. Parameters 1 and 2 are the company and the
// search text, so added conditions count from ?3.
const String kSelectGoods =
    "SELECT id SPID, code SPBM, name SPMC, rate SLV, model GGXH, unit JLDW, price DJ, includes_tax HSJBZ,"
    " remark BZ, class_code SSFLBM, class_name SSFLMC, iif(preferential, 'Y', 'N') XSYHZC, preference YHZCDM,"
    " zero_rate_kind YHSLVBZ, external_code BWSPFLBM FROM goods WHERE company = ?1 AND has(?2, code, name)";

/// The `TCodingState` of a row. Without a table of classes, no code can be called invalid.
String CodingStateSql(const TCatalogue& catalogue) {
    // The empty case is tested first, so goods without the code their company needs are "not
    // coded" even if their class is also unavailable.
    return Format(
        "CASE WHEN %s = '' THEN %d WHEN class_code IN (SELECT code FROM tax_classes WHERE available)"
        " OR NOT EXISTS (SELECT 1 FROM tax_classes) THEN %d ELSE %d END",
        catalogue.CodingColumn(), int{fmqkNotCoded}, int{fmqkCoded}, int{fmqkInvalid});
}

TGoods ReadGoods(IQN_JCXX_SPXX& spxx) {
    // The Id stays 0 here and is set from the stored record later. The code is trimmed because it
    // is the key for that lookup.
    return {.Code = Trim(spxx.GetSPBM()),
            .Name = Trim(spxx.GetSPMC()),
            .Model = spxx.GetGGXH(),
            .Unit = spxx.GetJLDW(),
            .Remark = spxx.GetBZ(),
            .Rate = spxx.GetSLV(),
            .Price = spxx.GetDJ(),
            .IncludesTax = spxx.GetHSJBZ() != 0,
            .ClassCode = spxx.GetSSFLBM(),
            .ClassName = spxx.GetSSFLMC(),
            .Preferential = spxx.GetXSYHZC() == "Y",
            .Preference = spxx.GetYHZCDM(),
            .ZeroRateKind = spxx.GetYHSLVBZ(),
            .ExternalCode = spxx.GetBWSPFLBM()};
}

/// The dialog sends no preference when its list does not offer the stored one, and the old external code
/// when it has asked for no new one.
void KeepWhatWasNotEdited(TGoods& edited, const TGoods& stored) {
    // With the stored Id, Save updates the record; without it, Save would insert a second one.
    edited.Id = stored.Id;
    if (edited.ClassCode != stored.ClassCode) {
        // An external code equal to the stored one belongs to the old class and is dropped. A
        // different one came with the new class and stays.
        if (edited.ExternalCode == stored.ExternalCode) edited.ExternalCode.clear();
        return;
    }
    if (edited.ExternalCode.empty()) edited.ExternalCode = stored.ExternalCode;
    // An empty preference counts as not edited only while the flag is unchanged. If the user
    // switched the flag, the empty preference stands.
    if (edited.Preference.empty() && edited.Preferential == stored.Preferential)
        edited.Preference = stored.Preference;
}

}  // namespace

// This relies on kSelectGoods being defined above it in the same file, as that fixes the order of
// initialisation.
const String TGoodsManager::SearchSql = kSelectGoods + " ORDER BY code";

Ref<IDataSet> TGoodsManager::GetGoodsInfoByCodeOrName(const String& spxx) {
    return MakeDataSet(db_.Query(SearchSql, store_->Nsrsbh(), spxx));
}

Ref<IDataSet> TGoodsManager::GetGoodsInfoByConditions(const Ref<IGoodsInfoQueryCondition>& condition) {
    // An empty text or a negative number switches its condition off. Rates are compared with a
    // tolerance because they are floating numbers, for which plain equality can miss. XSYHZC is
    // the SELECT's alias with 'Y' or 'N', which SQLite also accepts in WHERE.
    return MakeDataSet(db_.Query(
        kSelectGoods +
            " AND has(?3, model) AND has(?4, unit) AND has(?5, class_code, class_name) AND has(?6, remark)"
            " AND (?7 < 0 OR abs(rate - ?7) < 1e-9) AND ?8 IN ('', XSYHZC) AND ?9 IN ('', preference)"
            " AND (?10 < 0 OR ?10 = " +
            CodingStateSql(Catalogue()) + ") ORDER BY code",
        store_->Nsrsbh(), condition->GetSPBMorSPMC(), condition->GetGGXH(), condition->GetJLDW(),
        condition->GetSSFLBMorSSFLMC(), condition->GetBZ(), condition->GetSLV(), condition->GetXSYHZC(),
        condition->GetYHLX(), condition->GetFMQK()));
}

bool TGoodsManager::CheckIsExistsGoods(const String& goodsCode) {
    return Catalogue().FindByCode(Trim(goodsCode)).has_value();
}

String TGoodsManager::GenerateGoodsCode() {
    return Catalogue().NewCode();
}

void TGoodsManager::SaveSPXXToDB(const Ref<IQN_JCXX_SPXX>& spxx, int operateMode) {
    TGoods goods = ReadGoods(*spxx);
    if (goods.Code.empty() || goods.Name.empty()) Refuse("商品编码和商品名称不能为空。");
    // A company named by the goods goes before the current one, and both the lookup and the save
    // then use it.
    TCatalogue catalogue{*store_, spxx->GetNsrsbh().empty() ? store_->Nsrsbh() : spxx->GetNsrsbh()};
    db_.Transact([&] {
        // The lookup goes by the code as edited, so an edit that arrives with a code not in stock
        // is refused, not stored as new goods.
        const auto stored = catalogue.FindByCode(goods.Code);
        // Any mode other than omAdd is treated as an edit and needs a stored record.
        if (operateMode == omAdd && stored) Refuse("商品编码已存在，请重新输入。");
        if (operateMode != omAdd && !stored) Refuse("该商品已被删除，无法修改。");
        if (stored) KeepWhatWasNotEdited(goods, *stored);
        catalogue.Save(goods);
    });
}

void TGoodsManager::DeleteGoodsInfo(const TIntegerDynArray& goodsIds) {
    // The deletions succeed or fail together. An id that is gone or belongs to another company
    // matches no row and is passed over.
    db_.Transact([&] {
        for (const int id : goodsIds)
            db_.Execute("DELETE FROM goods WHERE id = ? AND company = ?", id, store_->Nsrsbh());
    });
}

void TGoodsManager::ImportSPXX(const String& fileName, int& importSuccessCount, int& importFailCount) {
    // With imUpdate the file's values go over stored goods, where imKeep would leave them as they
    // are.
    const TImportCounts counts = ImportGoods(*store_, store_->Nsrsbh(), ReadImportFile(fileName), imUpdate);
    importSuccessCount = counts.Succeeded;
    importFailCount = counts.Failed;
}

void TGoodsManager::GetBillingMachineGoodsInfo() {
    FetchFromMachine(*store_, store_->MachineGoodsFile(store_->Nsrsbh()), ImportGoods);
}

}  // namespace kv::host
