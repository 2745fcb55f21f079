#pragma once

#include <filesystem>
#include <fstream>

#include "framework/log/LineLogger.h"

namespace kv::host {

/// Appends UTF-8 lines to a file, which is made by the first of them. A line that cannot be written is lost.
class TLogger : public TLineLogger {
public:
    TLogger(std::filesystem::path path, bool debug) : path_{std::move(path)}, debug_{debug} {}

    bool IsDebugEnabled() override { return debug_; }
    bool IsInfoEnabled() override { return true; }
    bool IsWarnEnabled() override { return true; }
    /// Null stands for the host itself.
    void SetCategory(TClass category) override { category_ = category ? category->Name : kHostCategory; }

private:
    static constexpr char kHostCategory[] = "Host";

    void Write(StringView level, const String& message, Cause error) override;

    std::filesystem::path path_;
    bool debug_;
    std::ofstream file_;
    /// A copy, since the class goes with its module.
    String category_ = kHostCategory;
};

}  // namespace kv::host
