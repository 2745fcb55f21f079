#include "host/business/Accounts.h"

namespace kv::host {
namespace {

class TAccount : public Implements<TInterfacedObject, IQNAccount> {
public:
    explicit TAccount(const TQuery& row)
        : nsrsbh_{row.Text(0)}, name_{row.Text(1)}, pointName_{row.Text(2)}, machineNumber_{row.Text(3)} {}

    String GetNsrsbh() override { return nsrsbh_; }
    String GetNsrmc() override { return name_; }
    String GetKPJMC() override { return pointName_; }
    String GetKPJH() override { return machineNumber_; }

private:
    String nsrsbh_, name_, pointName_, machineNumber_;
};

class TAccountManager : public TStoreObject<IQNAccountMgr> {
public:
    using TStoreObject::TStoreObject;

    int GetCount() override { return db_.IntegerOf("SELECT count(*) FROM companies"); }

    Ref<IQNAccount> GetAccount(int index) override {
        const auto companies = store_->Companies();
        CheckIndex(index, companies.size());
        return GetAccountByNsrsbh(companies[index].Nsrsbh);
    }

    Ref<IQNAccount> GetAccountByNsrsbh(const String& nsrsbh) override {
        TQuery row = db_.Query(
            "SELECT nsrsbh, name, point_name, machine_number FROM companies WHERE nsrsbh = ?", nsrsbh);
        return row.Next() ? MakeRef<TAccount>(row) : nullptr;
    }

    bool SetWDMC(const String& nsrsbh, const String& wdmc) override {
        return db_.Execute("UPDATE companies SET point_name = ? WHERE nsrsbh = ?", wdmc, nsrsbh) > 0;
    }

    /// This host has no server: its database is the only register of invoicing points.
    bool KPJHRegistered(const String& nsrsbh, bool /*force*/) override {
        return static_cast<bool>(GetAccountByNsrsbh(nsrsbh));
    }
};

}  // namespace

Ref<IQNAccountMgr> MakeAccountManager(const std::shared_ptr<TStore>& store) {
    return MakeRef<TAccountManager>(store);
}

}  // namespace kv::host
