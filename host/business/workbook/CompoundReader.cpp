/*
 * Opens a compound file as numbered sectors and pulls single streams out of it. The constructor
 * runs in a fixed order: header, sector size, allocation table, then directory, since the
 * directory is itself a chain that needs the table. FindStream walks the directory and hands a
 * match to ReadStream, which follows the chain of large or mini sectors. Both kinds go through the
 * same Volume code, and every broken link ends in RaiseDamagedWorkbook.
 */
#include "host/business/workbook/CompoundReader.h"

#include "host/business/workbook/ByteReader.h"
#include "platform/rtl/Windows.h"

namespace kv {
namespace {

using namespace compound;

template <class T>
void AppendAll(std::vector<T>& items, std::string_view bytes) {
    // Leftover bytes too few for a whole item are dropped.
    for (TByteReader reader{bytes}; reader.Remaining() >= sizeof(T);) items.push_back(reader.Read<T>());
}

bool IsCalled(const Entry& entry, std::wstring_view name) {
    const int length = static_cast<int>(name.size());
    // NameSize counts bytes with the closing zero, so a name of 8 characters needs 18. Case is
    // ignored.
    return entry.NameSize == (name.size() + 1) * sizeof(wchar_t) &&
           CompareStringOrdinal(entry.Name, length, name.data(), length, TRUE) == CSTR_EQUAL;
}

}  // namespace

/// The last sector of a file may be short.
std::string_view TCompoundReader::Volume::SectorAt(Sector sector) const {
    // Multiplied in 64 bits, so that a huge sector number cannot wrap round to a valid offset.
    const std::uint64_t offset = std::uint64_t{sector} * SectorSize;
    if (offset >= Bytes.size()) RaiseDamagedWorkbook();
    return Bytes.substr(static_cast<std::size_t>(offset), SectorSize);
}

std::string TCompoundReader::Volume::ReadChain(Sector first) const {
    std::string bytes;
    std::vector<bool> visited(Links.size());
    for (Sector sector = first; sector != kEndOfChain; sector = Links[sector]) {
        // A sector seen twice would loop forever, and a short sector may only be the last of its
        // chain.
        if (sector >= Links.size() || visited[sector] || bytes.size() % SectorSize != 0)
            RaiseDamagedWorkbook();
        visited[sector] = true;
        bytes += SectorAt(sector);
    }
    return bytes;
}

bool TCompoundReader::Recognizes(std::string_view file) {
    return file.size() >= sizeof kSignature && TByteReader{file}.Read<std::uint64_t>() == kSignature;
}

TCompoundReader::TCompoundReader(std::string_view file) : header_{TByteReader{file}.Read<Header>()} {
    if (header_.SectorShift != kSectorShift && header_.SectorShift != kLargeSectorShift)
        RaiseDamagedWorkbook();
    volume_.SectorSize = std::size_t{1} << header_.SectorShift;
    // The header takes up one whole sector, so sector 0 begins right after it.
    TByteReader sectors{file, volume_.SectorSize};
    volume_.Bytes = sectors.Take(sectors.Remaining());

    ReadAllocationTable();
    AppendAll(directory_, volume_.ReadChain(header_.FirstDirectorySector));
    if (directory_.empty()) RaiseDamagedWorkbook();
}

void TCompoundReader::ReadAllocationTable() {
    // Bounds the loop below: each index sector adds places, so even index sectors that link in a
    // circle reach this count.
    if (header_.TableSectorCount > volume_.Bytes.size() / volume_.SectorSize) RaiseDamagedWorkbook();
    std::vector<Sector> places{std::begin(header_.TableSectors), std::end(header_.TableSectors)};
    for (Sector index = header_.FirstIndexSector; places.size() < header_.TableSectorCount;) {
        const std::string_view links = volume_.SectorAt(index);
        if (links.size() < volume_.SectorSize) RaiseDamagedWorkbook();
        AppendAll(places, links);
        // The last number of an index sector is no place but the link to the next index sector.
        index = places.back();
        places.pop_back();
    }
    places.resize(header_.TableSectorCount);
    for (const Sector place : places) AppendAll(volume_.Links, volume_.SectorAt(place));
}

std::optional<std::string> TCompoundReader::FindStream(std::wstring_view name) const {
    // Only the root's own children count: an embedded object may bring a stream of the same name.
    std::vector<bool> visited(directory_.size());
    std::vector<std::uint32_t> pending{directory_.front().Child};
    while (!pending.empty()) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index == kNoEntry) continue;
        if (index >= directory_.size() || visited[index]) RaiseDamagedWorkbook();
        visited[index] = true;

        const Entry& entry = directory_[index];
        if (entry.Type == EntryType::Stream && IsCalled(entry, name)) return ReadStream(entry);
        // Left and Right are siblings; Child is not followed, which keeps the walk at the top
        // level.
        pending.insert(pending.end(), {entry.Left, entry.Right});
    }
    return std::nullopt;
}

std::string TCompoundReader::ReadStream(const Entry& entry) const {
    std::string bytes;
    if (entry.Size >= kMiniStreamLimit) {
        bytes = volume_.ReadChain(entry.FirstSector);
    } else {
        // Small streams lie in mini sectors inside the root entry's own stream. The string must
        // outlive `mini`, which only views it.
        const std::string miniSectors = volume_.ReadChain(directory_.front().FirstSector);
        Volume mini{miniSectors, 1 << kMiniSectorShift, {}};
        AppendAll(mini.Links, volume_.ReadChain(header_.FirstMiniTableSector));
        bytes = mini.ReadChain(entry.FirstSector);
    }
    if (bytes.size() < entry.Size) RaiseDamagedWorkbook();
    // A chain yields whole sectors, so the padding after the stream is cut off.
    bytes.resize(entry.Size);
    return bytes;
}

}  // namespace kv
