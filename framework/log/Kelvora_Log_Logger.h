#pragma once

#include "framework/common/Kelvora_Common_Interface.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"

namespace kv {

/// The host's logger; reach it through `TLogUtils`. Every `error` may be null.
struct ILogger : IKVInterface {
    KV_INTERFACE(ILogger, IKVInterface, "{F20C689D-3B2A-4B7D-BC75-557DF6406C5C}");

    KV_RESERVED(7, 8);
    virtual bool IsDebugEnabled() = 0;
    virtual bool IsInfoEnabled() = 0;
    virtual bool IsWarnEnabled() = 0;
    KV_RESERVED(12, 13, 14);
    /// Names the class that the following messages come from.
    virtual void SetCategory(TClass category) = 0;
    KV_RESERVED(16, 17, 18, 19, 20, 21);
    virtual void Debug(const String& message, const std::exception* error) = 0;
    KV_RESERVED(23);
    virtual void Debug(const String& format, const TFormatArgs& args, const std::exception* error) = 0;
    KV_RESERVED(25);
    virtual void Info(const String& message, const std::exception* error) = 0;
    KV_RESERVED(27);
    virtual void Info(const String& format, const TFormatArgs& args, const std::exception* error) = 0;
    KV_RESERVED(29);
    virtual void Warn(const String& message, const std::exception* error) = 0;
    KV_RESERVED(31);
    virtual void Warn(const String& format, const TFormatArgs& args, const std::exception* error) = 0;
    KV_RESERVED(33);
    virtual void Error(const String& message, const std::exception* error) = 0;
    KV_RESERVED(35);
    virtual void Error(const String& format, const TFormatArgs& args, const std::exception* error) = 0;
    KV_RESERVED(37);
    virtual void Fatal(const String& message, const std::exception* error) = 0;
    KV_RESERVED(39);
    virtual void Fatal(const String& format, const TFormatArgs& args, const std::exception* error) = 0;
    KV_RESERVED(41, 42, 43, 44, 45);
};

}  // namespace kv
