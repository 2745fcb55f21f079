#pragma once

#include <string>
#include <type_traits>

namespace kv {

/// Appends the bytes of each value as they lie in memory, which is low byte first.
template <class... Values>
void Pack(std::string& bytes, const Values&... values) {
    static_assert((std::has_unique_object_representations_v<Values> && ...));
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

}  // namespace kv
