#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The layout of an OLE compound file: streams cut into sectors, which an allocation table chains together.
namespace kv::compound {

using Sector = std::uint32_t;

/// What the allocation table holds where it names no next sector.
inline constexpr Sector kIndexSector = 0xFFFFFFFC;
inline constexpr Sector kTableSector = 0xFFFFFFFD;
inline constexpr Sector kEndOfChain = 0xFFFFFFFE;
inline constexpr Sector kFreeSector = 0xFFFFFFFF;

inline constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
inline constexpr std::uint64_t kSignature = 0xE11AB1A1E011CFD0;
inline constexpr int kSectorShift = 9;
inline constexpr int kLargeSectorShift = 12;
inline constexpr int kMiniSectorShift = 6;
/// A shorter stream lies in mini sectors, inside the stream of the root entry.
inline constexpr std::uint32_t kMiniStreamLimit = 4096;

struct Header {
    std::uint64_t Signature = kSignature;
    std::uint8_t ClassId[16]{};
    std::uint16_t MinorVersion = 0x3E;
    std::uint16_t MajorVersion = 3;
    std::uint16_t ByteOrder = 0xFFFE;
    std::uint16_t SectorShift = kSectorShift;
    std::uint16_t MiniSectorShift = kMiniSectorShift;
    std::uint8_t Reserved[10]{};
    std::uint32_t TableSectorCount = 0;
    Sector FirstDirectorySector = kEndOfChain;
    std::uint32_t Transaction = 0;
    std::uint32_t MiniStreamLimit = kMiniStreamLimit;
    Sector FirstMiniTableSector = kEndOfChain;
    std::uint32_t MiniTableSectorCount = 0;
    Sector FirstIndexSector = kEndOfChain;
    std::uint32_t IndexSectorCount = 0;
    /// Where the allocation table lies. The list goes on in index sectors, each ending with the next one.
    Sector TableSectors[109]{};
};

enum class EntryType : std::uint8_t { Unused = 0, Stream = 2, Root = 5 };

/// An entry of the directory. The children of one entry form a binary tree.
struct Entry {
    wchar_t Name[32]{};
    /// In bytes, with the closing zero.
    std::uint16_t NameSize = 0;
    EntryType Type = EntryType::Unused;
    std::uint8_t IsBlack = 0;
    std::uint32_t Left = kNoEntry;
    std::uint32_t Right = kNoEntry;
    std::uint32_t Child = kNoEntry;
    std::uint8_t ClassStateAndTimes[36]{};
    Sector FirstSector = 0;
    std::uint32_t Size = 0;
    std::uint32_t SizeHigh = 0;
};

static_assert(sizeof(Header) == 512 && sizeof(Entry) == 128);

/// A compound file that holds one stream. A short stream is padded with zeros.
std::string Wrap(std::wstring_view name, std::string_view stream);

}  // namespace kv::compound
