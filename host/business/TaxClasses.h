#pragma once

#include "host/business/Sheet.h"
#include "host/business/Store.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

// The table of tax classification codes, which all companies share.

namespace kv::host {

struct TTaxClass {
    String Code, Name, Category, ZeroRateKind;
    /// These two are lists joined by 、.
    String Preferences, Keywords;
};

std::optional<TTaxClass> FindTaxClass(TDatabase& database, const String& code);
/// Those that goods may be given: available, and no summary of others.
std::vector<TTaxClass> UsableTaxClasses(TDatabase& database);

/// A cell that holds a classification code, or nothing. Throws `ERowError` when it holds anything else.
String ReadClassCode(const TRecord& record, StringView heading);

/// Makes a sheet the new table, or refuses all of it. Codes that it lacks stay, but are no longer available.
void ReplaceTaxClasses(TDatabase& database, TSheetRows rows);

Ref<IUpdateGoodsTaxClassCodingInfo> MakeTaxClassUpdater(const std::shared_ptr<TStore>& store);

}  // namespace kv::host
