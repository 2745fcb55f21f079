#include "host/business/BasicInfo.h"

#include "host/business/DataSet.h"
#include "host/business/Refusal.h"
#include "host/business/Secrets.h"
#include "host/business/Settings.h"
#include "platform/rtl/Routines.h"

namespace kv::host {
namespace {

class TIssueBasicInfo : public TStoreObject<IIssueBasicInfo> {
public:
    using TStoreObject::TStoreObject;
    String GetAppType() override { return store_->Company().AppType; }
};

class TPrintParameters : public TStoreObject<IGoodsListPrintParameters> {
public:
    TPrintParameters(std::shared_ptr<TStore> store, TSettings node)
        : TStoreObject{std::move(store)}, node_{node} {}

    bool GetPrintSalesListAfterIssued() override {
        return SameText(node_.Get("PrintSalesListAfterIssued"), "True");
    }
    int GetPrinterIndex() override { return TryStrToInt(node_.Get("PrinterIndex")).value_or(-1); }
    double GetOffSetX() override { return TryStrToFloat(node_.Get("OffSetX")).value_or(0); }
    double GetOffSetY() override { return TryStrToFloat(node_.Get("OffSetY")).value_or(0); }

private:
    TSettings node_;
};

class TBasicInfoOperator : public TStoreObject<IBasicInfoOperator> {
public:
    using TStoreObject::TStoreObject;

    Ref<IIssueBasicInfo> GetIssueBasicInfo() override { return MakeRef<TIssueBasicInfo>(store_); }

    Ref<IGoodsListPrintParameters> GetGoodsListPrintParameters() override {
        const auto node = UserSettings(db_).FindChild("PrintInfoSet");
        return node ? MakeRef<TPrintParameters>(store_, *node) : nullptr;
    }

    Ref<IDataSet> GetBillTypeInfo() override {
        return MakeDataSet(db_.Query(
            "SELECT code FPLXDM, name FPLXMC, amount_limit DJKPXE FROM invoice_types ORDER BY code"));
    }

    void UpdateBillTypeInfo(const String& /*yxbz*/, double djkpxe, int fplxdm) override {
        if (!db_.Execute("UPDATE invoice_types SET amount_limit = ? WHERE code = ?", djkpxe, fplxdm))
            Refuse(Format("没有代码为 %d 的发票类型。", fplxdm));
    }

    Ref<IDataSet> GetBasicInfo() override {
        return MakeDataSet(
            db_.Query("SELECT address SQRDZ, drawer KPRMC, payee SQRMC, reviewer FHR, bank KHHJZH"
                      " FROM companies WHERE nsrsbh = ?",
                      store_->Nsrsbh()));
    }

    /// The name is the account's own, so there is nothing to store for it.
    void SaveKPCYXX(const String& nsrsbh, const String& /*nsrMc*/, const String& dzdh, const String& kpr,
                    const String& skr, const String& fhr, const String& khhjzh) override {
        if (!db_.Execute("UPDATE companies SET address = ?, drawer = ?, payee = ?, reviewer = ?, bank = ?"
                         " WHERE nsrsbh = ?",
                         dzdh, kpr, skr, fhr, khhjzh, nsrsbh))
            RefuseUnknownCompany(nsrsbh);
    }

    Ref<IDataSet> GetThirdpartyAppInfo(const String& nsrsbh) override {
        TTable table{{"KPXTLX", "XTLJ", "DLZH", "DLMM", "KL", "SKPMM"}};
        TQuery row = db_.Query(
            "SELECT app_type, app_path, login, password, pass_phrase, disk_password"
            " FROM companies WHERE nsrsbh = ?",
            nsrsbh);
        if (row.Next())
            table.AddRow(row.Text(0), row.Text(1), row.Text(2), Reveal(row.Blob(3)), Reveal(row.Blob(4)),
                         Reveal(row.Blob(5)));
        return MakeDataSet(std::move(table));
    }

    /// An empty system type leaves the stored one, which no view could set again.
    void SaveKPXTXX(const String& nsrsbh, const String& kpxtlx, const String& xtlj, const String& dlzh,
                    const String& dlmm, const String& kl, const String& skpMm) override {
        if (!db_.Execute("UPDATE companies SET app_type = coalesce(nullif(?, ''), app_type), app_path = ?,"
                         " login = ?, password = ?, pass_phrase = ?, disk_password = ? WHERE nsrsbh = ?",
                         kpxtlx, xtlj, dlzh, Protect(dlmm), Protect(kl), Protect(skpMm), nsrsbh))
            RefuseUnknownCompany(nsrsbh);
    }

private:
    /// After a move to another machine the page must still open, so that the passwords can be typed again.
    String Reveal(const TBlob& blob) {
        const auto secret = Unprotect(blob);
        if (!secret) store_->Warn("已保存的口令来自其他 Windows 用户或计算机，无法读取，请重新输入。");
        return secret.value_or("");
    }
};

}  // namespace

Ref<IBasicInfoOperator> MakeBasicInfoOperator(const std::shared_ptr<TStore>& store) {
    return MakeRef<TBasicInfoOperator>(store);
}

}  // namespace kv::host
