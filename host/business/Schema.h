#pragma once

#include "host/business/Database.h"

namespace kv::host {

/// Gives an empty database its tables and has `fill` put in the first rows, as one change. Any other
/// database is refused, untouched, unless it is ours, sound and writable.
void PrepareSchema(TDatabase& database, const std::function<void()>& fill);

}  // namespace kv::host
