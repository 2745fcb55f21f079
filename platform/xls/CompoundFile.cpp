/*
 * Wraps one stream in a compound file built in memory. Plan first works out how many sectors each
 * part takes, and Wrap then writes the parts in exactly that order, since the links and the header
 * name sectors by position.
 */
#include "platform/xls/CompoundFile.h"

#include <algorithm>

#include "platform/xls/Pack.h"

namespace kv::compound {
namespace {

constexpr std::uint32_t kSectorSize = 1 << kSectorShift;
constexpr std::uint32_t kLinksPerSector = kSectorSize / sizeof(Sector);
constexpr std::uint32_t kLinksInHeader = std::extent_v<decltype(Header::TableSectors)>;

constexpr std::uint32_t DivideUp(std::uint32_t count, std::uint32_t size) {
    return (count + size - 1) / size;
}

/// The file's sectors, in this order: the stream, one for the directory, the allocation table, its index.
struct Plan {
    // Directory is both the number of stream sectors and the directory's own sector number. With
    // 127 stream sectors, one table sector brings End to 129, more than its 128 links, so a second
    // is added.
    explicit Plan(std::uint32_t streamSize) : Directory{DivideUp(streamSize, kSectorSize)} {
        // The table also has to cover itself and its index.
        while (TableCount * kLinksPerSector < End()) {
            // An index sector names 127 table sectors and the next index sector. 236 table sectors
            // need one index sector, 237 need two.
            if (++TableCount > kLinksInHeader)
                IndexCount = DivideUp(TableCount - kLinksInHeader, kLinksPerSector - 1);
        }
    }

    Sector FirstTable() const { return Directory + 1; }
    Sector FirstIndex() const { return FirstTable() + TableCount; }
    Sector End() const { return FirstIndex() + IndexCount; }

    Sector NthTable(std::uint32_t n) const { return n < TableCount ? FirstTable() + n : kFreeSector; }
    Sector NthIndex(std::uint32_t n) const { return n < IndexCount ? FirstIndex() + n : kEndOfChain; }

    // With Directory at 8, sectors 0 to 6 link to the next, 7 and 8 end their chains, and 9 is the
    // table.
    Sector LinkOf(Sector sector) const {
        if (sector + 1 < Directory) return sector + 1;
        if (sector <= Directory) return kEndOfChain;
        if (sector < FirstIndex()) return kTableSector;
        return sector < End() ? kIndexSector : kFreeSector;
    }

    Sector Directory;
    std::uint32_t TableCount = 0;
    std::uint32_t IndexCount = 0;
};

Header MakeHeader(const Plan& plan) {
    Header header{.TableSectorCount = plan.TableCount,
                  .FirstDirectorySector = plan.Directory,
                  .FirstIndexSector = plan.NthIndex(0),
                  .IndexSectorCount = plan.IndexCount};
    for (std::uint32_t n = 0; n < kLinksInHeader; ++n) header.TableSectors[n] = plan.NthTable(n);
    return header;
}

Entry Named(std::wstring_view name, Entry entry) {
    const std::size_t length = name.copy(entry.Name, std::size(entry.Name) - 1);
    entry.NameSize = static_cast<std::uint16_t>((length + 1) * sizeof(wchar_t));
    entry.IsBlack = true;
    return entry;
}

}  // namespace

std::string Wrap(std::wstring_view name, std::string_view stream) {
    // Padding up to the limit keeps the stream in ordinary sectors, as no mini stream is written.
    const std::uint32_t size = std::max(static_cast<std::uint32_t>(stream.size()), kMiniStreamLimit);
    const Plan plan{size};

    std::string file;
    file.reserve(sizeof(Header) + plan.End() * kSectorSize);
    Pack(file, MakeHeader(plan));
    file.append(stream).resize(sizeof(Header) + plan.Directory * kSectorSize);
    // Child 1 is the stream's entry, which starts at sector 0 by default. Four entries of 128
    // bytes fill the sector.
    Pack(file, Named(L"Root Entry", {.Type = EntryType::Root, .Child = 1, .FirstSector = kEndOfChain}),
         Named(name, {.Type = EntryType::Stream, .Size = size}), Entry{}, Entry{});

    // Runs past End, so that free links fill the last table sector.
    for (Sector sector = 0; sector < plan.TableCount * kLinksPerSector; ++sector)
        Pack(file, plan.LinkOf(sector));
    for (std::uint32_t index = 0, table = kLinksInHeader; index < plan.IndexCount; ++index) {
        for (std::uint32_t i = 1; i < kLinksPerSector; ++i) Pack(file, plan.NthTable(table++));
        Pack(file, plan.NthIndex(index + 1));
    }
    return file;
}

}  // namespace kv::compound
