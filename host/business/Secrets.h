#pragma once

#include <optional>

#include "host/business/Database.h"

namespace kv::host {

/// Encrypts a password so that only this Windows user can read it.
TBlob Protect(const String& secret);
/// Empty when another user or another machine protected it.
std::optional<String> Unprotect(const TBlob& blob);

}  // namespace kv::host
