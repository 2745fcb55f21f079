#include "host/business/workbook/BiffReader.h"

#include <algorithm>
#include <cstring>

namespace kv {

using biff::Record;

Record TBiffReader::NextRecord() {
    const auto id = stream_.Read<Record>();
    const auto size = stream_.Read<std::uint16_t>();
    if (size > biff::kMaxRecordSize) RaiseDamagedWorkbook();
    record_ = TByteReader{stream_.Take(size)};
    return id;
}

WideString TBiffReader::ReadString() {
    constexpr std::size_t kRunSize = 4;
    const std::size_t length = Read<std::uint16_t>();
    auto flags = Read<std::uint8_t>();
    const std::size_t runs = flags & biff::kHasRuns ? Read<std::uint16_t>() : 0;
    const std::size_t phoneticsSize = flags & biff::kHasPhonetics ? Read<std::uint32_t>() : 0;

    WideString text;
    text.reserve(length);
    while (text.size() < length) {
        // Each continuation says anew how wide its characters are, unless it holds just the rest of them, as
        // Gnumeric writes a long formula result.
        while (Remaining() == 0) {
            Continue();
            const std::size_t width = flags & biff::kWideCharacters ? sizeof(wchar_t) : 1;
            if (Remaining() != (length - text.size()) * width) flags = Read<std::uint8_t>();
        }
        if (!(flags & biff::kWideCharacters)) {
            const std::string_view bytes = record_.Take(std::min(length - text.size(), Remaining()));
            const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
            text.append(first, first + bytes.size());
        } else if (const std::size_t count = std::min(length - text.size(), Remaining() / sizeof(wchar_t))) {
            const std::size_t start = text.size();
            text.resize(start + count);
            std::memcpy(text.data() + start, record_.Take(count * sizeof(wchar_t)).data(),
                        count * sizeof(wchar_t));
        } else {
            // A character split between two records goes on in the second without a new width.
            const auto low = record_.Read<std::uint8_t>();
            text += static_cast<wchar_t>(low | Read<std::uint8_t>() << 8);
        }
    }
    Skip(runs * kRunSize);
    Skip(phoneticsSize);
    return text;
}

bool TBiffReader::IsContinued() const {
    return TByteReader{stream_}.Read<Record>() == Record::Continue;
}

void TBiffReader::Continue() {
    if (NextRecord() != Record::Continue) RaiseDamagedWorkbook();
}

void TBiffReader::Skip(std::size_t size) {
    while (size > 0) {
        if (Remaining() == 0) Continue();
        size -= record_.Take(std::min(size, Remaining())).size();
    }
}

}  // namespace kv
