#include "platform/rtl/Exception.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/Windows.h"

namespace kv {

EOSError::EOSError(unsigned long code) : Exception{SysErrorMessage(code)}, ErrorCode{code} {}

String ListIndexMessage(int index) {
    return Format("List index out of bounds (%d)", index);
}

String ListCountMessage(int count) {
    return Format("List count out of bounds (%d)", count);
}

String ListCapacityMessage(int capacity) {
    return Format("List capacity out of bounds (%d)", capacity);
}

void CheckIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) throw EListError{ListIndexMessage(index)};
}

void RaiseLastOSError() {
    const DWORD code = GetLastError();  // before the exception's allocation can change it
    throw EOSError{code};
}

void RaiseNotSupported(StringView operation) {
    throw ENotSupported{Format("不支持此操作：%s", operation)};
}

void OleCheck(long result) {
    if (FAILED(result)) throw EOSError{static_cast<unsigned long>(result)};
}

String SysErrorMessage(unsigned long code) {
    wchar_t text[512];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code, 0, text, std::size(text), nullptr);
    return length == 0 ? Format("系统错误 %.8x", code) : Trim(FromWide({text, length}));
}

void DebugOutput(StringView text) {
    OutputDebugStringW(ToWide(text).c_str());
}

}  // namespace kv
