#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The vocabulary of BIFF8, the stream of records inside an Excel 97-2003 workbook.
namespace kv::biff {

inline constexpr std::wstring_view kStreamName = L"Workbook";
inline constexpr std::uint16_t kVersion = 0x0600;
/// What is longer goes on in `Continue` records.
inline constexpr std::size_t kMaxRecordSize = 8224;
/// A record begins with its kind and its size, 16 bits each.
inline constexpr std::size_t kRecordHeaderSize = 4;

enum class Record : std::uint16_t {
    Formula = 0x0006,
    Eof = 0x000A,
    Header = 0x0014,
    Footer = 0x0015,
    ExternSheet = 0x0017,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    RString = 0x00D6,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Row = 0x0208,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

/// The flags before the characters of a string.
inline constexpr std::uint8_t kWideCharacters = 0x01;
inline constexpr std::uint8_t kHasPhonetics = 0x04;
inline constexpr std::uint8_t kHasRuns = 0x08;

}  // namespace kv::biff
