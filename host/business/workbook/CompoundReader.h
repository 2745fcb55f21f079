#pragma once

#include <optional>
#include <vector>

#include "platform/xls/CompoundFile.h"

namespace kv {

/// Reads the streams at the top of an OLE compound file, whose bytes must outlive it. It trusts no link
/// and no size in the file, which the system's own reader does not promise.
class TCompoundReader {
public:
    static bool Recognizes(std::string_view file);
    explicit TCompoundReader(std::string_view file);

    std::optional<std::string> FindStream(std::wstring_view name) const;

private:
    /// Sectors of one size, and the table that chains them.
    struct Volume {
        std::string_view SectorAt(compound::Sector sector) const;
        std::string ReadChain(compound::Sector first) const;

        std::string_view Bytes;
        std::size_t SectorSize = 0;
        std::vector<compound::Sector> Links;
    };

    void ReadAllocationTable();
    std::string ReadStream(const compound::Entry& entry) const;

    compound::Header header_;
    Volume volume_;
    std::vector<compound::Entry> directory_;
};

}  // namespace kv
