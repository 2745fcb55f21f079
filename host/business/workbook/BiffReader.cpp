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
    return ReadString(false);
}

WideString TBiffReader::ReadWholeString() {
    return ReadString(true);
}

WideString TBiffReader::ReadString(bool whole) {
    constexpr std::size_t kRunSize = 4;
    const std::size_t length = Read<std::uint16_t>();
    auto flags = Read<std::uint8_t>();
    const std::size_t runs = flags & biff::kHasRuns ? Read<std::uint16_t>() : 0;
    const std::size_t phoneticsSize = flags & biff::kHasPhonetics ? Read<std::uint32_t>() : 0;
    // Each continuation says anew how wide its characters are. But a string alone in its records may be split
    // anywhere, in the middle of a character too, and go on with no new width, as Gnumeric writes a long
    // formula result: its continuations then hold just the rest of its characters.
    const std::size_t width = flags & biff::kWideCharacters ? sizeof(wchar_t) : 1;
    const bool splitAnywhere =
        whole && runs == 0 && phoneticsSize == 0 && Remaining() + ContinuedSize() == length * width;

    WideString text;
    text.reserve(length);
    while (text.size() < length) {
        while (Remaining() == 0) {
            Continue();
            if (!splitAnywhere) flags = Read<std::uint8_t>();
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
            if (!splitAnywhere) RaiseDamagedWorkbook();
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

std::size_t TBiffReader::ContinuedSize() const {
    std::size_t size = 0;
    for (TByteReader rest{stream_};
         rest.Remaining() >= biff::kRecordHeaderSize && rest.Read<Record>() == Record::Continue;)
        size += rest.Take(rest.Read<std::uint16_t>()).size();
    return size;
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
