#include "framework/link/Kelvora_FastCode_ModuleInitializer.h"

#include "framework/link/Kelvora_FastCode_Common.h"
#include "framework/link/MappedRecord.h"

namespace kv {
namespace {

MappedRecord<TFastCodeTable> hostTable;

template <class... Entries>
void Redirect(const TFastCodeTable& host, Entries... entries) {
    static_assert(sizeof...(Entries) * sizeof(void*) == sizeof host, "Every routine must be listed.");
    const auto redirect = [&host](auto entry) {
        if (host.*entry) ModuleRoutines.*entry = host.*entry;
    };
    (redirect(entries), ...);
}

}  // namespace

void InstallFastCodeRoutines() {
    hostTable.Open(OpenFastCodeMapping(false));
    if (!hostTable.Get()) return;
    using T = TFastCodeTable;
    Redirect(*hostTable.Get(), &T::Move, &T::StringReplace, &T::CompareMem, &T::CompareStr, &T::CompareText,
             &T::FillChar, &T::LowerCase, &T::UpperCase, &T::Pos, &T::PosEx, &T::StrComp, &T::StrCopy,
             &T::StrIComp, &T::StrLen, &T::StrToInt);
}

void UnmapFastCode() {
    hostTable.Close();
}

}  // namespace kv
