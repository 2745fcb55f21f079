#pragma once

#include "framework/log/Kelvora_Log_Utils.h"

namespace kv {

/// Writes categories and messages into `Text`. `Enabled` is the initial of the one optional level that is on.
struct TTextLogger : KVImplements<TKVInterfacedObject, ILogger> {
    using Cause = const std::exception*;

    bool IsDebugEnabled() override { return Enabled == 'D'; }
    bool IsInfoEnabled() override { return Enabled == 'I'; }
    bool IsWarnEnabled() override { return Enabled == 'W'; }
    void SetCategory(TClass category) override { Text += category->Name + ':'; }
    void Debug(const String& text, Cause cause) override { Write('D', text, cause); }
    void Info(const String& text, Cause cause) override { Write('I', text, cause); }
    void Warn(const String& text, Cause cause) override { Write('W', text, cause); }
    void Error(const String& text, Cause cause) override { Write('E', text, cause); }
    void Fatal(const String& text, Cause cause) override { Write('F', text, cause); }
    void Debug(const String& text, const TFormatArgs& args, Cause cause) override {
        Debug(FormatArgs(text, args), cause);
    }
    void Info(const String& text, const TFormatArgs& args, Cause cause) override {
        Info(FormatArgs(text, args), cause);
    }
    void Warn(const String& text, const TFormatArgs& args, Cause cause) override {
        Warn(FormatArgs(text, args), cause);
    }
    void Error(const String& text, const TFormatArgs& args, Cause cause) override {
        Error(FormatArgs(text, args), cause);
    }
    void Fatal(const String& text, const TFormatArgs& args, Cause cause) override {
        Fatal(FormatArgs(text, args), cause);
    }

    void Write(char level, const String& text, Cause cause) {
        Text += level + text + (cause ? cause->what() : "") + ' ';
    }

    char Enabled = 0;
    String Text;
};

}  // namespace kv
