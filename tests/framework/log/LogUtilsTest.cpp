#include <gmock/gmock.h>

#include "framework/log/Kelvora_Log_Utils.h"

namespace kv {
namespace {

using testing::ElementsAre;

struct Logger : KVImplements<TKVInterfacedObject, ILogger> {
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

class LogUtils : public testing::Test {
protected:
    template <class... Args>
    String AtEveryLevel(const Args&... args) {
        log->Debug(args...);
        log->Info(args...);
        log->Warn(args...);
        log->Error(args...);
        log->Fatal(args...);
        return std::exchange(logger->Text, {});
    }

    Ref<Logger> logger = MakeRef<Logger>();
    Owned<TLogUtils> log = Make<TLogUtils>(&TObject::Info);
};

TEST_F(LogUtils, SendsEnabledLevelsAndAllErrorsUnderItsCategory) {
    EXPECT_EQ(AtEveryLevel("lost"), "");
    log->SetLogger(logger);
    EXPECT_EQ(AtEveryLevel("a"), "TObject:Ea TObject:Fa ");
    const Exception cause{"!"};
    for (const char level : {'D', 'I', 'W'}) {
        logger->Enabled = level;
        const String expected = String{"TObject:"} + level + "1! TObject:E1! TObject:F1! ";
        EXPECT_EQ(AtEveryLevel("1", &cause), expected);
        EXPECT_EQ(AtEveryLevel("%d", TFormatArgs{1}, &cause), expected);
    }
}

TEST_F(LogUtils, SwallowsTheLoggersFailures) {
    log->SetLogger(logger);
    EXPECT_NO_THROW(log->Error("%d", {"no number"}));
    EXPECT_EQ(logger->Text, "TObject:");
}

TEST_F(LogUtils, TellsOfEachNewLoggerOnce) {
    std::vector<ILogger*> told;
    log->OnLoggerChange = [&](TLogUtils*, const Ref<ILogger>& value) {
        told.push_back(value.Get());
        throw Exception{"swallowed"};
    };
    log->SetLogger(logger);
    log->SetLogger(logger);
    log->SetLogger(nullptr);
    EXPECT_THAT(told, ElementsAre(logger.Get(), nullptr));
}

TEST_F(LogUtils, IsDrivenByName) {
    TObject* told = nullptr;
    SetPropValue(*log, "OnLoggerChange", TNotifyEvent{[&](TObject* sender) { told = sender; }});
    SetPropValue(*log, "Logger", ToVariant(Ref<ILogger>{logger}));
    InvokeMethod(*log, "Error", std::array{TVariant{String{"a"}}});
    EXPECT_EQ(told, log.get());
    EXPECT_EQ(logger->Text, "TObject:Ea ");
    EXPECT_EQ(log->GetClassPath(), "TObject>TKVObject>TKVInvokableObject>TLogUtils");
}

}  // namespace
}  // namespace kv
