#pragma once

#include <cstddef>

#include "platform/rtl/Set.h"
#include "platform/rtl/Text.h"

// Fifteen string and memory routines that a host may replace with its own copies. Case folding and
// searching go byte by byte; positions count from 1, and 0 means "not found".

namespace kv {

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = Set<TReplaceFlag>;

/// The run-time library's own copies.
namespace builtin {

void Move(const void* source, void* dest, std::size_t count);
String StringReplace(StringView text, StringView oldPattern, StringView newPattern, TReplaceFlags flags);
bool CompareMem(const void* first, const void* second, std::size_t length);
int CompareStr(StringView first, StringView second);
int CompareText(StringView first, StringView second);
void FillChar(void* dest, std::size_t count, unsigned char value);
String LowerCase(StringView text);
String UpperCase(StringView text);
int Pos(StringView part, StringView text);
int PosEx(StringView part, StringView text, int offset);
int StrComp(const char* first, const char* second);
char* StrCopy(char* dest, const char* source);
int StrIComp(const char* first, const char* second);
std::size_t StrLen(const char* text);
/// Throws `EConvertError` for a text that is no integer.
int StrToInt(StringView text);

}  // namespace builtin

/// The routines by address. The order is shared with hosts.
struct TRoutineTable {
    decltype(builtin::Move)* Move;
    decltype(builtin::StringReplace)* StringReplace;
    decltype(builtin::CompareMem)* CompareMem;
    decltype(builtin::CompareStr)* CompareStr;
    decltype(builtin::CompareText)* CompareText;
    decltype(builtin::FillChar)* FillChar;
    decltype(builtin::LowerCase)* LowerCase;
    decltype(builtin::UpperCase)* UpperCase;
    decltype(builtin::Pos)* Pos;
    decltype(builtin::PosEx)* PosEx;
    decltype(builtin::StrComp)* StrComp;
    decltype(builtin::StrCopy)* StrCopy;
    decltype(builtin::StrIComp)* StrIComp;
    decltype(builtin::StrLen)* StrLen;
    decltype(builtin::StrToInt)* StrToInt;
};

inline constexpr TRoutineTable kBuiltinRoutines{
    builtin::Move,     builtin::StringReplace, builtin::CompareMem, builtin::CompareStr, builtin::CompareText,
    builtin::FillChar, builtin::LowerCase,     builtin::UpperCase,  builtin::Pos,        builtin::PosEx,
    builtin::StrComp,  builtin::StrCopy,       builtin::StrIComp,   builtin::StrLen,     builtin::StrToInt};

/// What the names below call. Each binary has its own table, so redirecting one affects no other.
inline constinit TRoutineTable ModuleRoutines = kBuiltinRoutines;

inline constexpr const auto& Move = ModuleRoutines.Move;
inline constexpr const auto& StringReplace = ModuleRoutines.StringReplace;
inline constexpr const auto& CompareMem = ModuleRoutines.CompareMem;
inline constexpr const auto& CompareStr = ModuleRoutines.CompareStr;
inline constexpr const auto& CompareText = ModuleRoutines.CompareText;
inline constexpr const auto& FillChar = ModuleRoutines.FillChar;
inline constexpr const auto& LowerCase = ModuleRoutines.LowerCase;
inline constexpr const auto& UpperCase = ModuleRoutines.UpperCase;
inline constexpr const auto& Pos = ModuleRoutines.Pos;
inline constexpr const auto& PosEx = ModuleRoutines.PosEx;
inline constexpr const auto& StrComp = ModuleRoutines.StrComp;
inline constexpr const auto& StrCopy = ModuleRoutines.StrCopy;
inline constexpr const auto& StrIComp = ModuleRoutines.StrIComp;
inline constexpr const auto& StrLen = ModuleRoutines.StrLen;
inline constexpr const auto& StrToInt = ModuleRoutines.StrToInt;

inline bool SameText(StringView first, StringView second) {
    return CompareText(first, second) == 0;
}

}  // namespace kv
