#pragma once

#include <filesystem>
#include <fstream>

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/log/Kelvora_Log_Logger.h"

namespace kv::host {

/// Appends UTF-8 lines to a file, which is made by the first of them. A line that cannot be written is lost.
class TLogger : public KVImplements<TKVInterfacedObject, ILogger> {
public:
    TLogger(std::filesystem::path path, bool debug) : path_{std::move(path)}, debug_{debug} {}

    bool IsDebugEnabled() override { return debug_; }
    bool IsInfoEnabled() override { return true; }
    bool IsWarnEnabled() override { return true; }
    /// Null stands for the host itself.
    void SetCategory(TClass category) override { category_ = category ? category->Name : kHostCategory; }

    using Cause = const std::exception*;
    void Debug(const String& message, Cause error) override {
        if (debug_) Write("DEBUG", message, error);
    }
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

private:
    static constexpr char kHostCategory[] = "Host";

    void Write(StringView level, const String& message, Cause error);

    std::filesystem::path path_;
    bool debug_;
    std::ofstream file_;
    /// A copy, since the class goes with its module.
    String category_ = kHostCategory;
};

}  // namespace kv::host
