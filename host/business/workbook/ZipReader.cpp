#include "host/business/workbook/ZipReader.h"

#include <zlib.h>

#include <algorithm>

#include "host/business/workbook/ByteReader.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

using std::uint16_t, std::uint32_t;

constexpr std::string_view kMemberSignature = "PK\3\4";
constexpr std::string_view kEntrySignature = "PK\1\2";
constexpr std::string_view kEndSignature = "PK\5\6";

constexpr uint16_t kStored = 0;
constexpr uint16_t kEncrypted = 0x0001;
constexpr uint32_t kMaxMemberSize = 256 << 20;
/// No deflated data unpack to more than this many times their size.
constexpr uint32_t kBestRatio = 1032;

// The fixed parts of the three records, each after its signature.
#pragma pack(push, 1)
struct Description {
    uint16_t NeededVersion, Flags, Method;
    uint32_t Time, Crc, PackedSize, Size;
    uint16_t NameSize, ExtraSize;
};

struct DirectoryEntry {
    uint16_t Version;
    Description Member;
    uint16_t CommentSize, Disk, InternalAttributes;
    uint32_t ExternalAttributes, Offset;
};

struct DirectoryEnd {
    uint16_t Disk, DirectoryDisk, EntriesOnDisk, Entries;
    uint32_t Size, Offset;
};
#pragma pack(pop)

template <class Record>
Record ReadRecord(TByteReader& reader, std::string_view signature) {
    if (reader.Take(signature.size()) != signature) RaiseDamagedWorkbook();
    return reader.Read<Record>();
}

const Bytef* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string Inflate(std::string_view packed, uint32_t size) {
    if (size / kBestRatio > packed.size()) RaiseDamagedWorkbook();
    std::string bytes(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc{};
    const Finally end{[&stream] { inflateEnd(&stream); }};
    stream.next_in = const_cast<Bytef*>(BytesOf(packed));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.avail_out != 0) RaiseDamagedWorkbook();
    return bytes;
}

std::string Unpack(std::string_view file, const DirectoryEntry& entry) {
    // The sizes are taken from the directory: a member that was written as a stream has none of its own.
    const Description& member = entry.Member;
    if (member.Flags & kEncrypted) RaiseProtectedWorkbook();
    if (member.Size > kMaxMemberSize) RaiseOversizedWorkbook();

    TByteReader reader{file, entry.Offset};
    const auto local = ReadRecord<Description>(reader, kMemberSignature);
    reader.Take(local.NameSize + local.ExtraSize);
    const std::string_view packed = reader.Take(member.PackedSize);
    std::string bytes = member.Method == kStored ? std::string{packed} : Inflate(packed, member.Size);
    if (crc32(0, BytesOf(bytes), static_cast<uInt>(bytes.size())) != member.Crc) RaiseDamagedWorkbook();
    return bytes;
}

}  // namespace

bool TZipReader::Recognizes(std::string_view file) {
    return file.starts_with(kMemberSignature);
}

TZipReader::TZipReader(std::string_view file) : file_{file} {
    TByteReader reader{file, file.rfind(kEndSignature)};
    const auto end = ReadRecord<DirectoryEnd>(reader, kEndSignature);
    directory_ = TByteReader{file, end.Offset}.Take(end.Size);
}

std::optional<std::string> TZipReader::FindMember(std::string_view name) const {
    for (TByteReader reader{directory_}; reader.Remaining() > 0;) {
        const auto entry = ReadRecord<DirectoryEntry>(reader, kEntrySignature);
        if (std::ranges::equal(reader.Take(entry.Member.NameSize), name, {}, LowCase, LowCase))
            return Unpack(file_, entry);
        reader.Take(entry.Member.ExtraSize + entry.CommentSize);
    }
    return std::nullopt;
}

}  // namespace kv
