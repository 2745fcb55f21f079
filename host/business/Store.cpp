#include "host/business/Store.h"

#include "host/business/Refusal.h"
#include "host/business/SampleData.h"
#include "host/business/Schema.h"
#include "host/business/Settings.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {
namespace {

constexpr char kCompanySetting[] = "Company";

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Refuse("无法创建数据文件夹，请确认该位置存在且不是只读的。");
    return folder;
}

}  // namespace

bool TCompany::NeedsExternalCodes() const {
    return AppType == kAppTypeBaiWang;
}

TStore::TStore(const std::filesystem::path& folder, TWarningEvent warn)
    : Database{Created(folder) / kDatabaseName}, Warn{std::move(warn)}, folder_{folder} {
    PrepareSchema(Database, [this] { AddSampleData(*this); });
    nsrsbh_ = Database.TextOf("SELECT nsrsbh FROM companies ORDER BY nsrsbh = ? DESC, rowid",
                              InstallationSettings(Database).Get(kCompanySetting));
}

std::vector<TCompany> TStore::Companies() {
    std::vector<TCompany> companies;
    for (TQuery rows = Database.Query("SELECT nsrsbh FROM companies ORDER BY rowid"); rows.Next();)
        companies.push_back(FindCompany(rows.Text(0)));
    return companies;
}

TCompany TStore::FindCompany(const String& nsrsbh) {
    TQuery row = Database.Query("SELECT name, app_type FROM companies WHERE nsrsbh = ?", nsrsbh);
    if (!row.Next()) RefuseUnknownCompany(nsrsbh);
    return {nsrsbh, row.Text(0), row.Text(1)};
}

void TStore::SelectCompany(const String& nsrsbh) {
    InstallationSettings(Database).Set(kCompanySetting, FindCompany(nsrsbh).Nsrsbh);
    nsrsbh_ = nsrsbh;
}

std::filesystem::path TStore::MachineGoodsFile(const String& nsrsbh) const {
    return folder_ / ToWide("machine-goods-" + nsrsbh + ".txt");
}

std::filesystem::path TStore::MachineCustomersFile(const String& nsrsbh) const {
    return folder_ / ToWide("machine-customers-" + nsrsbh + ".txt");
}

void RefuseUnknownCompany(const String& nsrsbh) {
    Refuse("没有税号为“" + nsrsbh + "”的企业。");
}

}  // namespace kv::host
