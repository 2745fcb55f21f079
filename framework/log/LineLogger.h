#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/log/Kelvora_Log_Logger.h"

namespace kv {

/// An `ILogger` that formats its messages itself and hands each one, with the name of its level ("DEBUG",
/// "INFO", "WARN", "ERROR" or "FATAL"), to `Write`. The level tests and the category are the writer's.
class TLineLogger : public KVImplements<TKVInterfacedObject, ILogger> {
public:
    using Cause = const std::exception*;

    void Debug(const String& message, Cause error) override { Write("DEBUG", message, error); }
    void Info(const String& message, Cause error) override { Write("INFO", message, error); }
    void Warn(const String& message, Cause error) override { Write("WARN", message, error); }
    void Error(const String& message, Cause error) override { Write("ERROR", message, error); }
    void Fatal(const String& message, Cause error) override { Write("FATAL", message, error); }

    void Debug(const String& format, const TFormatArgs& args, Cause error) override {
        Debug(FormatArgs(format, args), error);
    }
    void Info(const String& format, const TFormatArgs& args, Cause error) override {
        Info(FormatArgs(format, args), error);
    }
    void Warn(const String& format, const TFormatArgs& args, Cause error) override {
        Warn(FormatArgs(format, args), error);
    }
    void Error(const String& format, const TFormatArgs& args, Cause error) override {
        Error(FormatArgs(format, args), error);
    }
    void Fatal(const String& format, const TFormatArgs& args, Cause error) override {
        Fatal(FormatArgs(format, args), error);
    }

protected:
    virtual void Write(StringView level, const String& message, Cause error) = 0;
};

}  // namespace kv
