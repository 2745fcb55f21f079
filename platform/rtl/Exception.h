#pragma once

#include <stdexcept>

#include "platform/rtl/Text.h"

namespace kv {

/// The base of our exceptions. `what()` is code page 936 text that a user may be shown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const String& message) : std::runtime_error{message} {}
    String Message() const { return what(); }
};

/// A text is not the number or date that was asked for, or one object cannot be assigned to another.
struct EConvertError : Exception {
    using Exception::Exception;
};

struct EListError : Exception {
    using Exception::Exception;
};

/// An object or interface is not of the type that was asked for.
struct EInvalidCast : Exception {
    using Exception::Exception;
};

struct EInvalidOperation : Exception {
    using Exception::Exception;
};

struct EOutOfResources : Exception {
    using Exception::Exception;
};

struct ENotSupported : Exception {
    using Exception::Exception;
};

/// A failed call of Windows. The message is the system's own text for the code.
class EOSError : public Exception {
public:
    explicit EOSError(unsigned long code);
    unsigned long ErrorCode;
};

String ListIndexMessage(int index);
String ListCountMessage(int count);
String ListCapacityMessage(int capacity);

/// Throws `EListError` unless `index` lies in a list of `count` items.
void CheckIndex(int index, std::size_t count);

[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseNotSupported(StringView operation);
/// Throws `EOSError` for a failed COM result.
void OleCheck(long result);

String SysErrorMessage(unsigned long code);

/// Writes to the debugger's output.
void DebugOutput(StringView text);

}  // namespace kv
