/*
 * Looks up tax classes, suggests them for goods names and writes the chosen ones into the goods. A
 * class that goods of the same name already have goes before whatever the matcher finds in the
 * name. `Suggest` turns that order into SQL for one name, while `GetIntelligentCodeByGoodsName`
 * takes only the best class for each of many. The two saving methods change goods through the
 * catalogue, each in one transaction, so a refusal halfway leaves nothing changed.
 */
#include <set>

#include "host/business/DataSet.h"
#include "host/business/GoodsManager.h"
#include "host/business/Matcher.h"
#include "host/business/Rates.h"
#include "host/business/Refusal.h"
#include "host/business/Settings.h"

namespace kv::host {
namespace {

// Kept for the whole installation, so it holds for all companies in the database.
constexpr char kEnabledSetting[] = "TaxClassesEnabled";

// Flags that views only show are in words; those that they test are Y or N.
const String kSharedFields =
    "description SM, iif(preferences = '', 'N', 'Y') XSYHBZ, preferences YHSM, zero_rate_kind YHSLVBZ,"
    " keywords GJZ";
// Must stay below `kSharedFields`, which it joins in when it is initialised. HZX and KYZT come out
// as 是 or 否 here, although `GetGoodsTaxClassInfo` takes its filters for them as Y or N.
const String kClassFields =
    "code SPBM, name SPMC, rate ZZSSL, iif(preferences = '', '否', '是') SFXSYHZC, parent PID,"
    " iif(summary, '是', '否') HZX, iif(available, '是', '否') KYZT, " +
    kSharedFields;
// The same table under the column names of another view, so `Suggest` can serve both.
const String kManualCodingFields =
    "code SPFLBM, name SPFLMC, category SPFLLBMC, rate SLV, preferences YHZCLX, " + kSharedFields;

/// The class that goods of this name already have, if it can still be used.
std::optional<TTaxClass> ClassInUse(TDatabase& database, const String& nsrsbh, const String& goodsName) {
    // A class that has since become unavailable or a summary is passed over, so that an outdated
    // code does not spread to more goods.
    return FindTaxClass(
        database, database.TextOf("SELECT class_code FROM goods JOIN tax_classes c ON c.code = class_code"
                                  " WHERE company = ? AND goods.name = ? AND available AND NOT summary",
                                  nsrsbh, goodsName));
}

// The values must keep the order of the column names in `GetIntelligentCodeByGoodsName`.
void AddSuggestion(TTable& table, const String& goodsName, const TTaxClass& taxClass, TMatchState state) {
    table.AddRow(goodsName, taxClass.Code, taxClass.Name, taxClass.Category, static_cast<double>(state),
                 taxClass.ZeroRateKind, taxClass.Preferences, taxClass.Preferences.empty() ? "N" : "Y");
}

}  // namespace

bool TGoodsManager::GetTaxClassEnableState() {
    // Coding is off only when the stored text is exactly "False"; any other text counts as on.
    return InstallationSettings(db_).Get(kEnabledSetting) != "False";
}

void TGoodsManager::SetTaxClassEnableState(bool value) {
    InstallationSettings(db_).Set(kEnabledSetting, value ? "True" : "False");
}

Ref<IDataSet> TGoodsManager::GetGoodsTaxClassInfo(const String& ssflbm, const String& ssflmc,
                                                  const String& hzx, const String& kyzt) {
    // An empty `hzx` or `kyzt` lets every class through. With "N" and "", for example, the answer
    // has the classes that are no summary, available or not.
    return MakeDataSet(db_.Query("SELECT " + kClassFields +
                                     " FROM tax_classes WHERE has(?, code) AND has(?, name, keywords)"
                                     " AND ? IN ('', iif(summary, 'Y', 'N'))"
                                     " AND ? IN ('', iif(available, 'Y', 'N')) ORDER BY code",
                                 ssflbm, ssflmc, hzx, kyzt));
}

bool TGoodsManager::CheckTaxClassIsEnable(const String& ssflbm, bool& checkDataSetIsEmpty) {
    // Any row counts here, even if no class in the table is available.
    checkDataSetIsEmpty = !db_.Exists("SELECT 1 FROM tax_classes");
    return db_.Exists("SELECT 1 FROM tax_classes WHERE code = ? AND available", ssflbm);
}

Ref<IDataSet> TGoodsManager::GetDiscountKinds() {
    // The set drops repeats and sorts: the lists 免税、不征税 and 免税 give two rows. Goods are asked too,
    // as they may hold a preference that no class lists any more.
    std::set<String> names;
    TQuery lists = db_.Query(
        "SELECT preferences FROM tax_classes UNION SELECT preference FROM goods"
        " WHERE preference <> '' AND +company = ?",  // The plus has it scan, which is faster here.
        store_->Nsrsbh());
    while (lists.Next())
        for (const String& name : SplitList(lists.Text(0))) names.insert(name);
    TTable table{{"YHZCMC"}};
    for (const String& name : names) table.AddRow(name);
    return MakeDataSet(std::move(table));
}

String TGoodsManager::GetDiscountKindsBySSFLBM(const String& ssflbm) {
    // An unknown code is no error and gives the preferences of a blank class.
    return FindTaxClass(db_, ssflbm).value_or(TTaxClass{}).Preferences;
}

Ref<IDataSet> TGoodsManager::GetTaxClassDataSetByGoodsName(const String& goodsName) {
    // Without a class in use the first code is empty, and the matcher's best class leads.
    const auto inUse = ClassInUse(db_, store_->Nsrsbh(), goodsName);
    return Suggest(kClassFields, goodsName, inUse ? inUse->Code : "");
}

Ref<IDataSet> TGoodsManager::GetGoodsTaxCodeInfoByGoodsName(const String& goodsName, const String& spflbm) {
    return Suggest(kManualCodingFields, goodsName, spflbm);
}

Ref<IDataSet> TGoodsManager::Suggest(const String& fields, const String& goodsName, const String& firstCode) {
    const TMatcher matcher{UsableTaxClasses(db_)};
    // Commas on both sides keep a code from being found inside a longer one. With B as the first
    // code and A and C matched, the text is ",B,A,C," and the places are 1, 3 and 5. If B is
    // matched as well it stands there twice, but `instr` finds the first, so it stays in front.
    String ranking = "," + firstCode + ",";
    for (const TTaxClass* taxClass : matcher.Match(goodsName).Classes) ranking += taxClass->Code + ",";
    // Place 0 means that the class is not in the ranking. Such classes still appear if `has`
    // accepts them for the name, but after all ranked ones and by code. The first code must pass
    // the test for usable classes like the rest.
    return MakeDataSet(db_.Query("SELECT " + fields +
                                     " FROM (SELECT *, instr(?, ',' || code || ',') place FROM tax_classes)"
                                     " WHERE available AND NOT summary AND (place OR has(?, name, keywords))"
                                     " ORDER BY place = 0, place, code",
                                 ranking, goodsName));
}

TStringDynArray TGoodsManager::GetUnassignedCodeHwmcList() {
    TStringDynArray names;
    // The catalogue says which column holds the coding for this company. Goods that share a name
    // give one entry, placed by their lowest code.
    TQuery rows = db_.Query("SELECT name FROM goods WHERE company = ? AND " + Catalogue().CodingColumn() +
                                " = '' GROUP BY name ORDER BY min(code)",
                            store_->Nsrsbh());
    while (rows.Next()) names.push_back(rows.Text(0));
    return names;
}

Ref<IDataSet> TGoodsManager::GetIntelligentCodeByGoodsName(const TStringDynArray& hwmcList) {
    TTable table{{"SPMC", "SPFLBM", "SPFLMC", "SPFLLBMC", "PPZT", "YHSLVBZ", "YHSM", "XSYHBZ"}};
    // Inside one transaction, the file is locked once and not for each name.
    db_.Transact([&] {
        // Indexing all classes is the costly part, so one matcher serves the whole list.
        const TMatcher matcher{UsableTaxClasses(db_)};
        for (const String& name : hwmcList) {
            // Earlier use of the name settles it, so the matcher is not asked and the user need
            // not confirm.
            if (const auto inUse = ClassInUse(db_, store_->Nsrsbh(), name)) {
                AddSuggestion(table, name, *inUse, msRecommended);
                continue;
            }
            const TMatch match = matcher.Match(name);
            // Each name gets a row, in the order of the list. One that matches nothing gets a
            // blank class and `msManual`.
            AddSuggestion(table, name, match.Classes.empty() ? TTaxClass{} : *match.Classes[0], match.State);
        }
    });
    return MakeDataSet(std::move(table));
}

void TGoodsManager::SaveIntelligentCodeGoodsInfo(const TSPXXList& goodsList) {
    TCatalogue catalogue = Catalogue();
    db_.Transact([&] {
        for (const auto& accepted : goodsList) {
            // The refusal also takes back what was saved for the names before this one.
            if (accepted->GetSSFLBM().empty()) Refuse("商品“" + accepted->GetSPMC() + "”没有税收分类编码。");
            // Several goods can share the name, differing in model or unit, and all of them get
            // the class.
            for (TGoods& goods : catalogue.FindByName(accepted->GetSPMC())) {
                // A coding that is already there wins over the suggestion.
                if (catalogue.IsCoded(goods)) continue;
                // The kind matters only at a rate of 0, and one that is already set stays. Goods
                // at 0.13 get none, whatever was accepted.
                if (goods.Rate == 0 && goods.ZeroRateKind.empty())
                    goods.ZeroRateKind = accepted->GetYHSLVBZ();
                // The preference is passed on only if its use was accepted with "Y"; otherwise an
                // empty one takes its place.
                catalogue.Classify(goods, accepted->GetSSFLBM(), accepted->GetSSFLMC(),
                                   accepted->GetXSYHZC() == "Y" ? accepted->GetYHZCDM() : "");
                catalogue.Save(goods);
            }
        }
    });
}

/// The application type that the view passes is the company's, which the catalogue knows.
void TGoodsManager::BatchAssignCode(const TIntegerDynArray& spids, const String& taxClassCode,
                                    const String& taxClassName, const String& yhlxdm,
                                    const String& /*appType*/) {
    // Unlike `SaveIntelligentCodeGoodsInfo`, this also replaces a coding that the goods already
    // have, since the user picked them one by one.
    TCatalogue catalogue = Catalogue();
    db_.Transact([&] {
        for (const int id : spids) {
            auto goods = catalogue.FindById(id);
            if (!goods) Refuse("选中的商品中有的已被删除，请重新查询后再试。");
            catalogue.Classify(*goods, taxClassCode, taxClassName, yhlxdm);
            catalogue.Save(*goods);
        }
    });
}

/// No invoicing software is there to be in the mode, "1", that stops coding.
String TGoodsManager::GetBWSSFLBMUseMode() {
    return "0";
}

/// All else that is passed is in the goods record, which is saved next.
bool TGoodsManager::AddBWCustomSSFLBM(const String& sjbm, const String&, const String&, const String&,
                                      const String&, const String&, const String&, const String&,
                                      const String&, const String&, const String&, const String&,
                                      String& bwspflbm) {
    // The new code goes back through `bwspflbm`. The answer is true whenever there is one, so a
    // failure can only arrive as an exception.
    bwspflbm = Catalogue().NewExternalCode(sjbm);
    return true;
}

}  // namespace kv::host
