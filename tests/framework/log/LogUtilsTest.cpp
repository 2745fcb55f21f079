#include <gmock/gmock.h>

#include "framework/log/Kelvora_Log_Utils.h"
#include "tests/support/TextLogger.h"

namespace kv {
namespace {

using testing::ElementsAre;

/// Marks the messages that reach the logger's form with a format, to which the facade hands its arguments
/// unformatted.
struct TFormLogger : TTextLogger {
    void Debug(const String& format, const TFormatArgs& args, Cause error) override {
        TTextLogger::Debug(Marked(format, args), error);
    }
    void Info(const String& format, const TFormatArgs& args, Cause error) override {
        TTextLogger::Info(Marked(format, args), error);
    }
    void Warn(const String& format, const TFormatArgs& args, Cause error) override {
        TTextLogger::Warn(Marked(format, args), error);
    }
    void Error(const String& format, const TFormatArgs& args, Cause error) override {
        TTextLogger::Error(Marked(format, args), error);
    }
    void Fatal(const String& format, const TFormatArgs& args, Cause error) override {
        TTextLogger::Fatal(Marked(format, args), error);
    }

    static String Marked(const String& format, const TFormatArgs& args) {
        return "<" + FormatArgs(format, args) + ">";
    }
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

    Ref<TFormLogger> logger = MakeRef<TFormLogger>();
    Owned<TLogUtils> log = Make<TLogUtils>(&TObject::Info);
};

TEST_F(LogUtils, SendsEnabledLevelsAndAllErrorsUnderItsCategory) {
    EXPECT_EQ(AtEveryLevel("lost"), "");
    log->SetLogger(logger);
    EXPECT_EQ(AtEveryLevel("a"), "TObject:Ea TObject:Fa ");
    const Exception cause{"!"};
    for (const char level : {'D', 'I', 'W'}) {
        logger->Enabled = level;
        EXPECT_EQ(AtEveryLevel("1", &cause), String{"TObject:"} + level + "1! TObject:E1! TObject:F1! ");
        EXPECT_EQ(AtEveryLevel("%d", TFormatArgs{1}, &cause),
                  String{"TObject:"} + level + "<1>! TObject:E<1>! TObject:F<1>! ");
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
