/*
 * Keeps a company's customers and shows them to views as data sets. Edits pass through SaveEdited,
 * which refuses a second customer with the same name and number; imported rows pass through Take,
 * which looks for a stored customer to update first. Both ways end in Save, where an Id of 0 means
 * insert and another Id means update.
 */
#include "host/business/Customers.h"

#include "host/business/DataSet.h"
#include "host/business/Import.h"
#include "host/business/Refusal.h"

namespace kv::host {
namespace {

// The aliases are the field names that views ask for, while ReadCustomer goes by position. Users
// append a condition and number their own parameters from ?2.
const String kSelect =
    "SELECT id KHID, name KHMC, nsrsbh KHSH, address LXDZ, telephone LXDH, bank KHKH, account KHZH, remark BZ"
    " FROM customers WHERE company = ?1 AND ";

struct TCustomer {
    /// 0 until it is stored.
    int Id = 0;
    // This order is that of the columns in kSelect, and the brace initialisers in ReadCustomer and
    // the manager depend on it.
    String Name, Nsrsbh, Address, Telephone, Bank, Account, Remark;
};

TCustomer ReadCustomer(const TQuery& row) {
    return {row.Integer(0), row.Text(1), row.Text(2), row.Text(3),
            row.Text(4),    row.Text(5), row.Text(6), row.Text(7)};
}

/// Adds or replaces the customer, and answers its id.
int Save(TDatabase& database, const String& company, const TCustomer& customer) {
    const auto write = [&](const String& sql, const auto&... keys) {
        return database.Execute(sql, customer.Name, customer.Nsrsbh, customer.Address, customer.Telephone,
                                customer.Bank, customer.Account, customer.Remark, keys...);
    };
    if (!customer.Id) {
        write(
            "INSERT INTO customers (name, nsrsbh, address, telephone, bank, account, remark, company)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            company);
        return database.LastRowId();
    }
    // SQLite counts a matched row as changed even if its values stay the same, so 0 means that
    // this company has no such customer any more.
    if (!write("UPDATE customers SET name = ?, nsrsbh = ?, address = ?, telephone = ?, bank = ?, account = ?,"
               " remark = ? WHERE company = ? AND id = ?",
               company, customer.Id))
        Refuse("该客户已被删除，无法修改。");
    return customer.Id;
}

int IdOf(const String& khid) {
    // Text that is no number becomes 0 and is refused with the rest. An Id of 0 must not get
    // through, since Save would then add a customer instead of changing one.
    const int id = TryStrToInt(khid).value_or(0);
    if (id <= 0) Refuse("“" + khid + "”不是有效的客户编号。");
    return id;
}

class TCustomerImporter : TImporter {
public:
    TCustomerImporter(TStore& store, const String& company, TImportMode mode)
        : TImporter{store, mode}, company_{company} {}

    TImportCounts Import(TSheetRows rows) { return Run(TSheet{std::move(rows), "客户名称"}.Records, "客户"); }

private:
    int Take(const TRecord& record) override {
        const String name = record.RequiredText("客户名称"), nsrsbh = record.Text("客户税号");
        TCustomer customer = FindStored(name, nsrsbh);
        // This stands ahead of the imKeep exit, so it applies in that mode as well.
        RejectIfTaken(customer.Id);
        if (customer.Id && mode_ == imKeep) return customer.Id;
        customer.Name = name;
        Overlay(customer.Nsrsbh, nsrsbh);
        OverlayJoined(customer.Address, customer.Telephone, record.Text("地址电话"));
        OverlayJoined(customer.Bank, customer.Account, record.Text("开户行及账号"));
        Overlay(customer.Remark, record.Text("备注"));
        return Save(store_.Database, company_, customer);
    }

    /// The customer with this name and number or else, when one side lacks the number, the only one with
    /// this name. Without either, a new one.
    TCustomer FindStored(const String& name, const String& nsrsbh) {
        std::vector<TCustomer> namesakes;
        // A row with number A fetches namesakes with A or with no number; a row without a number
        // fetches all namesakes.
        TQuery rows = store_.Database.Query(kSelect + "name = ?2 AND (nsrsbh IN (?3, '') OR ?3 = '')",
                                            company_, name, nsrsbh);
        while (rows.Next()) {
            namesakes.push_back(ReadCustomer(rows));
            // An exact match wins at once, whatever other namesakes there are. Two empty numbers
            // count as equal.
            if (namesakes.back().Nsrsbh == nsrsbh) return namesakes.back();
        }
        // If the sheet gives no number and the namesakes have A and B, the choice is open and a
        // new customer results. A sole namesake that is already taken is passed over too, as this
        // looser match must not claim it twice.
        return namesakes.size() == 1 && !IsTaken(namesakes[0].Id) ? namesakes[0] : TCustomer{};
    }

    /// A sheet has one cell for two stored values. They stay apart as long as it says the same.
    static void OverlayJoined(String& first, String& second, const String& cell) {
        // With address "Road 1" and telephone "555", the cell "Road 1555" changes nothing. Another
        // text goes whole into the first value and empties the second, so the two joined still
        // equal the cell and importing it again changes nothing.
        if (cell.empty() || cell == first + second) return;
        first = cell;
        second.clear();
    }

    String company_;
};

class TCustomerManager : public TStoreObject<ICustomerManager> {
public:
    using TStoreObject::TStoreObject;

    Ref<IDataSet> QueryCustomer(const String& key) override {
        // Address and telephone are searched as one text, so a key that runs from one into the
        // other is found. An empty key lists all of the company's customers.
        return MakeDataSet(db_.Query(kSelect + "has(?2, name, nsrsbh, address || telephone) ORDER BY id",
                                     store_->Nsrsbh(), key));
    }

    Ref<IDataSet> GetCustomer(const String& khsh, const String& khmc) override {
        return MakeDataSet(db_.Query(kSelect + "name = ?2 AND nsrsbh = ?3", store_->Nsrsbh(), khmc, khsh));
    }

    bool AddCustomer(const String& khmc, const String& khsh, const String& lxdh, const String& lxdz,
                     const String& khyh, const String& yhzh, const String& bz) override {
        // The parameters have the telephone before the address, and TCustomer has them the other
        // way round.
        SaveEdited({0, khmc, khsh, lxdz, lxdh, khyh, yhzh, bz});
        return true;
    }

    bool UpdateCustomer(const String& khid, const String& khmc, const String& khsh, const String& lxdh,
                        const String& lxdz, const String& khyh, const String& yhzh,
                        const String& bz) override {
        SaveEdited({IdOf(khid), khmc, khsh, lxdz, lxdh, khyh, yhzh, bz});
        return true;
    }

    bool DeleteCustomerInfo(const TStringDynArray& khids) override {
        // An invalid id in the list undoes the deletions before it. An id that is no longer stored
        // deletes nothing and is no error.
        db_.Transact([&] {
            for (const String& khid : khids)
                db_.Execute("DELETE FROM customers WHERE id = ? AND company = ?", IdOf(khid),
                            store_->Nsrsbh());
        });
        return true;
    }

    void GetBillingMachineKHInfo() override {
        FetchFromMachine(*store_, store_->MachineCustomersFile(store_->Nsrsbh()), ImportCustomers);
    }

    void ImportKHXX(const String& fileName, int& importSuccessCount, int& importFailCount) override {
        const auto counts = ImportCustomers(*store_, store_->Nsrsbh(), ReadImportFile(fileName), imUpdate);
        importSuccessCount = counts.Succeeded;
        importFailCount = counts.Failed;
    }

private:
    void SaveEdited(const TCustomer& customer) {
        if (Trim(customer.Name).empty()) Refuse("客户名称不能为空。");
        // The check and the write share one transaction, so another program cannot store the same
        // customer between them.
        db_.Transact([&] {
            // The customer's own row must not count as its duplicate. For a new one the Id is 0,
            // which excludes no stored row.
            if (db_.Exists(kSelect + "name = ?2 AND nsrsbh = ?3 AND id <> ?4", store_->Nsrsbh(),
                           customer.Name, customer.Nsrsbh, customer.Id))
                Refuse("客户信息已存在，请重新输入。");
            Save(db_, store_->Nsrsbh(), customer);
        });
    }
};

}  // namespace

TImportCounts ImportCustomers(TStore& store, const String& nsrsbh, TSheetRows rows, TImportMode mode) {
    return TCustomerImporter{store, nsrsbh, mode}.Import(std::move(rows));
}

Ref<ICustomerManager> MakeCustomerManager(const std::shared_ptr<TStore>& store) {
    return MakeRef<TCustomerManager>(store);
}

}  // namespace kv::host
