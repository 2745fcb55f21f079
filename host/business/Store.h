#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "host/business/Database.h"

namespace kv::host {

/// Takes a line for the log.
using TWarningEvent = std::function<void(const String& text)>;

struct TCompany {
    String Nsrsbh;
    String Name;
    /// The type code of its invoicing system.
    String AppType;

    /// Goods count as coded only once the invoicing system has a code of its own for them.
    bool NeedsExternalCodes() const;
};

/// The data folder, which all business objects share: the database, and the company that is current.
class TStore {
public:
    /// A folder without a database gets one with sample data.
    TStore(const std::filesystem::path& folder, TWarningEvent warn);

    /// In the order in which they were added.
    std::vector<TCompany> Companies();
    TCompany FindCompany(const String& nsrsbh);
    TCompany Company() { return FindCompany(nsrsbh_); }
    /// The current company's taxpayer number.
    const String& Nsrsbh() const { return nsrsbh_; }
    /// The next start begins with this company too.
    void SelectCompany(const String& nsrsbh);

    // What stands in for the tax bureau and for the invoicing machine of a company.
    std::filesystem::path BureauFile() const { return folder_ / "tax-classes.txt"; }
    std::filesystem::path MachineGoodsFile(const String& nsrsbh) const;
    std::filesystem::path MachineCustomersFile(const String& nsrsbh) const;

    static constexpr char kDatabaseName[] = "Kelvora.db";

    TDatabase Database;
    const TWarningEvent Warn;

private:
    std::filesystem::path folder_;
    String nsrsbh_;
};

/// The base of an object that answers interface `I` from the store.
template <class I>
class TStoreObject : public KVImplements<TKVInterfacedObject, I> {
public:
    explicit TStoreObject(std::shared_ptr<TStore> store) : store_{std::move(store)}, db_{store_->Database} {}

protected:
    std::shared_ptr<TStore> store_;
    TDatabase& db_;
};

/// Refuses a taxpayer number that is none of the companies'.
[[noreturn]] void RefuseUnknownCompany(const String& nsrsbh);

}  // namespace kv::host
