#pragma once

#include "host/business/workbook/ByteReader.h"
#include "platform/xls/Biff.h"

namespace kv {

/// Walks through the records of a workbook stream, and through the fields of each.
class TBiffReader {
public:
    TBiffReader(std::string_view stream, std::size_t offset)
        : size_{stream.size()}, stream_{stream, offset} {}

    /// Leaves the rest of the present record unread.
    biff::Record NextRecord();
    /// Where the next record starts in the stream.
    std::size_t Position() const { return size_ - stream_.Remaining(); }
    /// The bytes left in the present record, not counting its continuations.
    std::size_t Remaining() const { return record_.Remaining(); }
    /// Those bytes themselves.
    std::string_view Rest() const { return record_.Rest(); }
    /// True when the record and its continuations are used up.
    bool AtEnd() const { return Remaining() == 0 && !IsContinued(); }

    template <class T>
    T Read() {
        if (Remaining() == 0) Continue();
        return record_.Read<T>();
    }
    /// A string with a 16-bit length. Its formatting runs and phonetic reading are dropped.
    WideString ReadString();
    /// The same for a string that fills its record and continuations alone, as the text of a formula does.
    WideString ReadWholeString();

private:
    WideString ReadString(bool whole);
    bool IsContinued() const;
    /// The size of the continuations that follow the present record.
    std::size_t ContinuedSize() const;
    void Continue();
    void Skip(std::size_t size);

    std::size_t size_;
    TByteReader stream_;
    TByteReader record_;
};

}  // namespace kv
