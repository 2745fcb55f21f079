#pragma once

#include <cstring>
#include <string_view>

#include "host/business/workbook/SheetBuilder.h"

namespace kv {

/// Reads through bytes that came from a file. Going past their end means that the file is damaged.
class TByteReader {
public:
    TByteReader() = default;
    explicit TByteReader(std::string_view bytes, std::uint64_t offset = 0) : rest_{bytes} { Take(offset); }

    std::size_t Remaining() const { return rest_.size(); }
    /// The bytes not yet read.
    std::string_view Rest() const { return rest_; }

    std::string_view Take(std::uint64_t size) {
        if (size > rest_.size()) RaiseDamagedWorkbook();
        const std::string_view taken = rest_.substr(0, static_cast<std::size_t>(size));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view rest_;
};

}  // namespace kv
