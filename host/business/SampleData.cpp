/*
 * Fills a new database with tax classes and two made-up companies, and writes the files that stand
 * in for the tax bureau and the invoicing machines. The sheets are constants with bars between the
 * cells; they are parsed for the database and turned into tabbed text for the files. For each
 * company the order counts: its own row, then goods, then their external codes.
 */
#include "host/business/SampleData.h"

#include <algorithm>
#include <fstream>

#include "host/business/Catalogue.h"
#include "host/business/Import.h"
#include "host/business/Kinds.h"
#include "host/business/Refusal.h"
#include "host/business/SampleSheets.h"
#include "host/business/TaxClasses.h"

namespace kv::host {
namespace {

constexpr wchar_t kBar = L'|';

struct TSampleCompany {
    const char *Nsrsbh, *Name, *AppType, *PointName, *Address, *Bank;
    const wchar_t *Goods, *Customers;
};

constexpr TSampleCompany kCompanies[] = {
    {kSampleTrader, "北京岚山办公用品有限公司（示例）", kAppTypeHangXin, "总部开票点",
     "北京市朝阳区示例路1号 010-55500100", "示例银行北京分行 6200110000009001", sample::kTraderGoods,
     sample::kTraderCustomers},
    {kSampleRestaurant, "上海川味餐饮有限公司（示例）", kAppTypeBaiWang, "前台开票点",
     "上海市黄浦区示例路2号 021-55500200", "示例银行上海分行 6200310000009002", sample::kRestaurantGoods,
     sample::kRestaurantCustomers},
};

// A file that is already there stays as it is, so changes made to it by hand survive.
void WriteUnlessPresent(const std::filesystem::path& path, WideString sheet) {
    if (std::filesystem::exists(path)) return;
    // `sheet` is a copy, so the constant keeps its bars.
    std::ranges::replace(sheet, kBar, L'\t');
    std::ofstream file{path};
    // The flush brings out a full disk here; left to the destructor, the error would go unnoticed.
    if (!(file << WideToUtf8(sheet.substr(sheet.find_first_not_of(L'\n'))) << std::flush))
        Refuse("无法在数据文件夹中写入示例文件。");
}

/// Imported goods have no external codes, which would leave all of a "05" company's uncoded.
void AddExternalCodes(TStore& store, const String& nsrsbh) {
    TCatalogue catalogue{store, nsrsbh};
    // The plus keeps SQLite from using an index on `company`. Goods without a class are left out,
    // as an external code is made from the class code.
    TQuery ids = store.Database.Query("SELECT id FROM goods WHERE +company = ? AND class_code <> ''", nsrsbh);
    while (ids.Next()) {
        TGoods goods = catalogue.FindById(ids.Integer(0)).value();
        // Where the class code itself is the coding, the goods need no external code and nothing
        // is saved.
        if (catalogue.IsCoded(goods)) continue;
        goods.ExternalCode = catalogue.NewExternalCode(goods.ClassCode);
        catalogue.Save(goods);
    }
}

void AddCompany(TStore& store, const TSampleCompany& company) {
    // Comes first, because goods and customers refer to this row.
    store.Database.Execute(
        "INSERT INTO companies (nsrsbh, name, app_type, point_name, address, bank, machine_number, drawer)"
        " VALUES (?, ?, ?, ?, ?, ?, '0', '管理员')",
        company.Nsrsbh, company.Name, company.AppType, company.PointName, company.Address, company.Bank);
    // The counts are dropped, so a bad sample row would show only in the log.
    ImportGoods(store, company.Nsrsbh, ParseLines(company.Goods, kBar), imUpdate);
    AddExternalCodes(store, company.Nsrsbh);
    ImportCustomers(store, company.Nsrsbh, ParseLines(company.Customers, kBar), imUpdate);
    WriteUnlessPresent(store.MachineGoodsFile(company.Nsrsbh), sample::kMachineGoods);
    WriteUnlessPresent(store.MachineCustomersFile(company.Nsrsbh), sample::kMachineCustomers);
}

}  // namespace

void AddSampleData(TStore& store) {
    ReplaceTaxClasses(store.Database, ParseLines(sample::kTaxClasses, kBar));
    // The file has `kNewTaxClasses` on top of the classes just stored.
    WriteUnlessPresent(store.BureauFile(), WideString{sample::kTaxClasses} + sample::kNewTaxClasses);
    for (const TSampleCompany& company : kCompanies) AddCompany(store, company);
}

}  // namespace kv::host
