#pragma once

#include "framework/log/Kelvora_Log_Utils.h"
#include "framework/log/LineLogger.h"

namespace kv {

/// Writes categories and messages into `Text`, each message after its level's initial. `Enabled` is the
/// initial of the one optional level that is on.
struct TTextLogger : TLineLogger {
    bool IsDebugEnabled() override { return Enabled == 'D'; }
    bool IsInfoEnabled() override { return Enabled == 'I'; }
    bool IsWarnEnabled() override { return Enabled == 'W'; }
    void SetCategory(TClass category) override { Text += category->Name + ':'; }

    void Write(StringView level, const String& text, Cause cause) override {
        Text += level.front() + text + (cause ? cause->what() : "") + ' ';
    }

    char Enabled = 0;
    String Text;
};

}  // namespace kv
