/*
 * Brings the goods rows of a sheet into a company's catalogue. Take finds the stored goods by code
 * or, without a code, by name, model and unit, lays the row's values over them and saves the
 * result. Class, rate and price are read in that order, because the kind of zero rate can follow
 * from the preference, and the price flag can depend on the rate.
 */
#include <algorithm>
#include <cmath>

#include "host/business/Catalogue.h"
#include "host/business/Import.h"
#include "host/business/Rates.h"
#include "host/business/TaxClasses.h"
#include "platform/rtl/Scope.h"

namespace kv::host {
namespace {

// It lies slightly above 0.005, so that rounding noise does not make a tax of just half a cent
// count as visible.
constexpr double kHalfCent = 0.00501;

class TGoodsImporter : TImporter {
public:
    TGoodsImporter(TStore& store, const String& nsrsbh, TImportMode mode)
        : TImporter{store, mode}, catalogue_{store, nsrsbh} {}

    TImportCounts Import(TSheetRows rows) {
        TSheet sheet{std::move(rows), "名称"};
        // Rows without a code come last, so that no code made for one is a code that a later row brings.
        std::ranges::stable_partition(sheet.Records, [](const TRecord& row) { return !row.IsBlank("编码"); });
        return Run(sheet.Records, "商品");
    }

private:
    int Take(const TRecord& record) override {
        const String code = record.Text("编码"), name = record.RequiredText("名称");
        const String model = record.Text("规格型号"), unit = record.Text("单位");
        const auto stored =
            code.empty() ? catalogue_.FindAlike(name, model, unit) : catalogue_.FindByCode(code);
        if (stored) {
            // Keeping comes before the name check, so in this mode a code used by other goods
            // gives a warning and not a row error.
            if (mode_ == imKeep) return Keep(*stored, name);
            if (stored->Name != name) throw ERowError{"“编码”已被商品“" + stored->Name + "”使用"};
            RejectIfTaken(stored->Id);
        }
        // Stored goods bring their Id along, which makes Save update them; fresh ones have 0 and
        // are inserted.
        TGoods goods = stored.value_or(TGoods{});
        goods.Name = name;
        Overlay(goods.Code, code);
        Overlay(goods.Model, model);
        Overlay(goods.Unit, unit);
        Overlay(goods.Remark, record.Text("备注"));
        ReadClass(record, goods);
        ReadRate(record, goods);
        ReadPrice(record, goods);
        // The code is made last, so a row that fails above uses up no number.
        if (goods.Code.empty()) goods.Code = catalogue_.NewCode();
        return catalogue_.Save(goods);
    }

    int Keep(const TGoods& stored, const String& offeredName) {
        if (stored.Name != offeredName)
            store_.Warn(
                Format("未获取商品“%s”：编码 %s 已被“%s”使用。", offeredName, stored.Code, stored.Name));
        return stored.Id;
    }

    void ReadClass(const TRecord& record, TGoods& goods) {
        const String code = ReadClassCode(record, "税收分类编码");
        if (!code.empty() && Changes(goods.ClassCode, code)) {
            // The name, preference and external code belong to the old class and go with it. A
            // class that is not found leaves the name empty, for the sheet's own column to fill.
            const TTaxClass known = FindTaxClass(store_.Database, code).value_or(TTaxClass{});
            goods.ClassName = known.Name;
            goods.Preferential = false;
            goods.Preference.clear();
            goods.ExternalCode.clear();
        }
        Overlay(goods.ClassName, record.Text("税收分类名称"));
        const String preference = record.Text("优惠类型");
        Overlay(goods.Preference, preference);
        // An explicit flag decides. Without one, a preference in the row switches the flag on, and
        // otherwise it stays as it was.
        goods.Preferential = record.Flag("享受优惠政策").value_or(goods.Preferential || !preference.empty());
    }

    static void ReadRate(const TRecord& record, TGoods& goods) {
        // Stored goods keep their rate when the cell is blank, but new goods must bring one.
        if (goods.Id && record.IsBlank("税率")) return;
        const TRate rate = ParseRate(record.RequiredText("税率"));
        // An exported file has a bare 0 for all three zero rates, which must not erase the stored kind.
        const bool isNewRate = Changes(goods.Rate, rate.Fraction) || !goods.Id;
        // A kind named in the cell wins. Otherwise a new rate of 0 takes its kind from the
        // preference, a new rate above 0 clears it, and an unchanged rate leaves it alone.
        if (rate.ZeroRateKind)
            goods.ZeroRateKind = *rate.ZeroRateKind;
        else if (isNewRate)
            goods.ZeroRateKind = goods.Rate == 0 ? ZeroRateKindOf(goods.Preference) : "";
    }

    static void ReadPrice(const TRecord& record, TGoods& goods) {
        const auto price = record.Number("单价"), gross = record.Number("含税单价");
        // The price without tax goes first, then the one with tax, then the stored one.
        goods.Price = price.value_or(gross.value_or(goods.Price));
        // Without a flag, prices of 100 and 113 store 100 as not including tax, and a lone 113 is
        // stored as including it. If both are 100 at 13%, the tax of 13 would show, so it is
        // included; if both are 0.03, it is 0.0039 and the flag stays.
        if (const auto flag = record.Flag("含税价标志"))
            goods.IncludesTax = *flag;
        else if (gross && (!price || *gross != *price))
            goods.IncludesTax = !price;
        // Equal prices say that tax is included, unless the tax is too small to show in cents.
        else if (gross && std::abs(*price * goods.Rate) > kHalfCent)
            goods.IncludesTax = true;
    }

    // One catalogue serves the whole import, so NewCode reads the highest code once and counts on
    // from it.
    TCatalogue catalogue_;
};

}  // namespace

TImportCounts ImportGoods(TStore& store, const String& nsrsbh, TSheetRows rows, TImportMode mode) {
    return TGoodsImporter{store, nsrsbh, mode}.Import(std::move(rows));
}

}  // namespace kv::host
