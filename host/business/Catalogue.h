#pragma once

#include <optional>

#include "host/business/Store.h"

namespace kv::host {

/// One stored goods record.
struct TGoods {
    /// 0 until it is stored.
    int Id = 0;
    String Code, Name, Model, Unit, Remark;
    double Rate = 0;
    double Price = 0;
    bool IncludesTax = false;
    String ClassCode, ClassName;
    bool Preferential = false;
    String Preference;
    String ZeroRateKind;
    /// The invoicing system's own code, which begins with `ClassCode`.
    String ExternalCode;
};

/// The goods of one company.
class TCatalogue {
public:
    TCatalogue(TStore& store, const String& nsrsbh)
        : db_{store.Database}, company_{store.FindCompany(nsrsbh)} {}

    std::optional<TGoods> FindById(int id);
    std::optional<TGoods> FindByCode(const String& code);
    std::optional<TGoods> FindAlike(const String& name, const String& model, const String& unit);
    std::vector<TGoods> FindByName(const String& name);

    /// Adds or replaces the record, and answers its id.
    int Save(const TGoods& goods);
    /// An unused code after the highest numeric one. Further calls count on from it.
    String NewCode();
    /// Takes the next code under a classification, as the invoicing system would.
    String NewExternalCode(const String& classCode);

    bool IsCoded(const TGoods& goods) const;
    /// Gives goods a classification and the first of its `preferences`, with what follows from these.
    void Classify(TGoods& goods, const String& classCode, const String& className, const String& preferences);

    /// The column that is empty for goods that are not coded.
    String CodingColumn() const { return company_.NeedsExternalCodes() ? "external_code" : "class_code"; }

private:
    TDatabase& db_;
    TCompany company_;
    std::optional<int> lastNumber_;
};

}  // namespace kv::host
