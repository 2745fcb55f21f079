#include "host/business/TaxClasses.h"

#include "host/business/Rates.h"
#include "host/business/Refusal.h"
#include "host/business/Settings.h"

namespace kv::host {
namespace {

constexpr char kUpdateTimeSetting[] = "TaxClassesUpdated";

const String kSelect = "SELECT code, name, category, zero_rate_kind, preferences, keywords FROM tax_classes";

TTaxClass ReadTaxClass(const TQuery& row) {
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5)};
}

void StoreTaxClass(TDatabase& database, const TRecord& record) {
    record.RequiredText("编码");
    const TRate rate = record.IsBlank("税率") ? TRate{} : ParseRate(record.Text("税率"));
    database.Execute(
        "REPLACE INTO tax_classes (code, name, category, description, rate, zero_rate_kind, preferences,"
        " keywords, parent, summary, available) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        ReadClassCode(record, "编码"), record.RequiredText("名称"), record.Text("类别"), record.Text("说明"),
        rate.Fraction, rate.ZeroRateKind.value_or(""), record.Text("优惠类型"), record.Text("关键字"),
        ReadClassCode(record, "上级编码"), record.Flag("汇总项").value_or(false),
        record.Flag("可用").value_or(true));
}

class TTaxClassUpdater : public TStoreObject<IUpdateGoodsTaxClassCodingInfo> {
public:
    using TStoreObject::TStoreObject;

    String GetLatestUpdateTime() override { return InstallationSettings(db_).Get(kUpdateTimeSetting); }
    void SetLatestUpdateTime(const String& value) override {
        InstallationSettings(db_).Set(kUpdateTimeSetting, value);
    }
    bool UpdateGoodsTaxClassCodingInfo(bool needToExecUpdate) override {
        if (needToExecUpdate) ReplaceTaxClasses(db_, ReadStandInFile(store_->BureauFile(), "税局"));
        return true;
    }
};

}  // namespace

std::optional<TTaxClass> FindTaxClass(TDatabase& database, const String& code) {
    TQuery row = database.Query(kSelect + " WHERE code = ?", code);
    if (!row.Next()) return std::nullopt;
    return ReadTaxClass(row);
}

std::vector<TTaxClass> UsableTaxClasses(TDatabase& database) {
    std::vector<TTaxClass> classes;
    for (TQuery rows = database.Query(kSelect + " WHERE available AND NOT summary ORDER BY code");
         rows.Next();)
        classes.push_back(ReadTaxClass(rows));
    return classes;
}

String ReadClassCode(const TRecord& record, StringView heading) {
    String code = record.Text(heading);
    if (code.find_first_not_of("0123456789") != String::npos)
        throw ERowError{Format("“%s”只能是数字", heading)};
    return code;
}

void ReplaceTaxClasses(TDatabase& database, TSheetRows rows) {
    const TSheet sheet{std::move(rows), "编码"};
    if (sheet.Records.empty()) Refuse("税收分类编码文件中没有数据。");
    database.Transact([&] {
        database.Execute("UPDATE tax_classes SET available = 0");
        for (const TRecord& record : sheet.Records) {
            try {
                StoreTaxClass(database, record);
            } catch (const ERowError& error) {
                Refuse(Format("税收分类编码文件第 %d 行有误：%s。", record.RowNumber(), error.Message()));
            }
        }
    });
}

Ref<IUpdateGoodsTaxClassCodingInfo> MakeTaxClassUpdater(const std::shared_ptr<TStore>& store) {
    return MakeRef<TTaxClassUpdater>(store);
}

}  // namespace kv::host
