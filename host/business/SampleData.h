#pragma once

#include "host/business/Store.h"

namespace kv::host {

/// The taxpayer numbers of the two sample companies. The second has application type "05".
inline constexpr char kSampleTrader[] = "91110000DEMO00001X";
inline constexpr char kSampleRestaurant[] = "91310000DEMO00002Y";

/// Fills a new database, and adds the files of the tax bureau and the invoicing machines that its folder
/// lacks. All of it is made up, the classification codes too.
void AddSampleData(TStore& store);

}  // namespace kv::host
