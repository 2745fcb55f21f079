#pragma once

#include <optional>
#include <string>

namespace kv {

/// Reads the members of a zip archive, whose bytes must outlive it.
class TZipReader {
public:
    static bool Recognizes(std::string_view file);
    explicit TZipReader(std::string_view file);

    /// The member unpacked and checked. The case of its name does not matter.
    std::optional<std::string> FindMember(std::string_view name) const;

private:
    std::string_view file_;
    std::string_view directory_;
};

}  // namespace kv
