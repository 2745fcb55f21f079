/*
 * Reads and writes one company's goods records and hands out codes for them. The finders append a
 * condition to a common SELECT, and NextGoods turns a row into a record by column position; Save
 * writes the same columns in the same order. Classify builds on IsCoded and NewExternalCode and
 * leaves the record unsaved, so its caller has to pass it to Save.
 */
#include "host/business/Catalogue.h"

#include "host/business/Rates.h"

namespace kv::host {
namespace {

constexpr char kReducedPreference[] = "按5%简易征收减按1.5%计征";
constexpr double kReducedRate = 0.015;

// The order is a contract: NextGoods reads these columns by position, one further on because id
// comes first, and Save binds its values in this order. A new column needs a change in all three
// places and one more placeholder in Save.
const String kColumns =
    "code, name, model, unit, remark, rate, price, includes_tax, class_code, class_name, preferential,"
    " preference, zero_rate_kind, external_code";
// It ends in AND, so a finder must add a condition, and the company is bound before that
// condition's own values.
const String kSelect = "SELECT id, " + kColumns + " FROM goods WHERE company = ? AND ";

std::optional<TGoods> NextGoods(TQuery& row) {
    if (!row.Next()) return std::nullopt;
    return TGoods{row.Integer(0), row.Text(1),          row.Text(2),  row.Text(3),         row.Text(4),
                  row.Text(5),    row.Float(6),         row.Float(7), row.Integer(8) != 0, row.Text(9),
                  row.Text(10),   row.Integer(11) != 0, row.Text(12), row.Text(13),        row.Text(14)};
}

std::optional<TGoods> FirstGoods(TQuery rows) {
    return NextGoods(rows);
}

}  // namespace

std::optional<TGoods> TCatalogue::FindById(int id) {
    return FirstGoods(db_.Query(kSelect + "id = ?", company_.Nsrsbh, id));
}

std::optional<TGoods> TCatalogue::FindByCode(const String& code) {
    return FirstGoods(db_.Query(kSelect + "code = ?", company_.Nsrsbh, code));
}

std::optional<TGoods> TCatalogue::FindAlike(const String& name, const String& model, const String& unit) {
    return FirstGoods(
        db_.Query(kSelect + "name = ? AND model = ? AND unit = ?", company_.Nsrsbh, name, model, unit));
}

std::vector<TGoods> TCatalogue::FindByName(const String& name) {
    std::vector<TGoods> found;
    TQuery rows = db_.Query(kSelect + "name = ?", company_.Nsrsbh, name);
    while (auto goods = NextGoods(rows)) found.push_back(std::move(*goods));
    return found;
}

int TCatalogue::Save(const TGoods& goods) {
    static const String values = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
    static const String insert = "INSERT INTO goods (" + kColumns + ", company) VALUES (" + values + ", ?)";
    static const String update = "UPDATE goods SET (" + kColumns + ") = (" + values + ") WHERE id = ?";
    const auto write = [&](const String& sql, const auto& key) {
        db_.Execute(sql, goods.Code, goods.Name, goods.Model, goods.Unit, goods.Remark, goods.Rate,
                    goods.Price, goods.IncludesTax, goods.ClassCode, goods.ClassName, goods.Preferential,
                    goods.Preference, goods.ZeroRateKind, goods.ExternalCode, key);
    };
    // The last placeholder takes the id in an update and the company in an insert. An update
    // leaves the company column as it is.
    if (goods.Id) return write(update, goods.Id), goods.Id;
    write(insert, company_.Nsrsbh);
    return db_.LastRowId();
}

// The maximum is read once per catalogue and then counted in memory. With no numeric code stored,
// max() is NULL, which reads as 0, so the first code is 0001; after 0041 comes 0042, and after
// 12345 comes 12346.
String TCatalogue::NewCode() {
    // Longer numbers are bar codes and the like, which nobody counts on from.
    if (!lastNumber_)
        lastNumber_ = db_.IntegerOf(
            "SELECT max(CAST(code AS INTEGER)) FROM goods"
            " WHERE company = ? AND length(code) <= 9 AND code NOT GLOB '*[^0-9]*'",
            company_.Nsrsbh);
    String code;
    // A code stored since the maximum was read may be in the way, so the count goes on until one
    // is free.
    do code = Format("%.4d", ++*lastNumber_);
    while (FindByCode(code));
    return code;
}

String TCatalogue::NewExternalCode(const String& classCode) {
    int number = 0;
    // The first call for a class inserts 1 and later ones add 1, so the third code under 1010101
    // is 101010103. Inside a caller's transaction this joins it, and a rollback there takes the
    // number back too.
    db_.Transact([&] {
        number = db_.IntegerOf(
            "INSERT INTO external_codes (company, class_code, last_number) VALUES (?, ?, 1)"
            " ON CONFLICT DO UPDATE SET last_number = last_number + 1 RETURNING last_number",
            company_.Nsrsbh, classCode);
    });
    return Format("%s%.2d", classCode, number);
}

bool TCatalogue::IsCoded(const TGoods& goods) const {
    // This must choose the same column as CodingColumn, which does it for SQL.
    return !(company_.NeedsExternalCodes() ? goods.ExternalCode : goods.ClassCode).empty();
}

void TCatalogue::Classify(TGoods& goods, const String& classCode, const String& className,
                          const String& preferences) {
    const bool isNewClass = goods.ClassCode != classCode;
    goods.ClassCode = classCode;
    goods.ClassName = className;
    // The old external code belongs to the old class. Clearing it lets the next line draw a new
    // one if the company needs external codes.
    if (isNewClass) goods.ExternalCode.clear();
    if (!IsCoded(goods)) goods.ExternalCode = NewExternalCode(classCode);
    // Under the same class, a preference that the user chose stands.
    if (isNewClass || goods.Preference.empty()) {
        const TStringDynArray names = SplitList(preferences);
        goods.Preferential = !names.empty();
        goods.Preference = names.empty() ? "" : names.front();
    }
    // The whole list is compared, so the reduced rate applies only where this is the sole
    // preference offered.
    if (preferences == kReducedPreference) {
        goods.Rate = kReducedRate;
        goods.ZeroRateKind.clear();
    }
    if (goods.Rate == 0 && goods.ZeroRateKind.empty()) goods.ZeroRateKind = ZeroRateKindOf(goods.Preference);
}

}  // namespace kv::host
