#include "framework/log/Kelvora_Log_Utils.h"

#include "platform/rtl/Scope.h"

namespace kv {
namespace {

constexpr std::nullptr_t kAlways = nullptr;

}  // namespace

const TClassInfo TLogUtils::Description =
    Describe<TLogUtils, TKVInvokableObject>("TLogUtils", "Kelvora_Log_Utils")
        .Property("Logger", &TLogUtils::GetLogger, &TLogUtils::SetLogger)
        .Property("OnLoggerChange", &TLogUtils::GetChangeHandler, &TLogUtils::SetChangeHandler)
        .Method("Debug", &TLogUtils::SendText<&TLogUtils::Debug>)
        .Method("Info", &TLogUtils::SendText<&TLogUtils::Info>)
        .Method("Warn", &TLogUtils::SendText<&TLogUtils::Warn>)
        .Method("Error", &TLogUtils::SendText<&TLogUtils::Error>)
        .Method("Fatal", &TLogUtils::SendText<&TLogUtils::Fatal>);

void TLogUtils::SetLogger(const Ref<ILogger>& value) {
    if (Changes(logger_, value)) IgnoreErrors([this] { Fire(OnLoggerChange, this, GetLogger()); });
}

void TLogUtils::Debug(const String& message, const std::exception* error) {
    Send(&ILogger::IsDebugEnabled, [&](ILogger& logger) { logger.Debug(message, error); });
}

void TLogUtils::Debug(const String& format, const TFormatArgs& args, const std::exception* error) {
    Send(&ILogger::IsDebugEnabled, [&](ILogger& logger) { logger.Debug(format, args, error); });
}

void TLogUtils::Info(const String& message, const std::exception* error) {
    Send(&ILogger::IsInfoEnabled, [&](ILogger& logger) { logger.Info(message, error); });
}

void TLogUtils::Info(const String& format, const TFormatArgs& args, const std::exception* error) {
    Send(&ILogger::IsInfoEnabled, [&](ILogger& logger) { logger.Info(format, args, error); });
}

void TLogUtils::Warn(const String& message, const std::exception* error) {
    Send(&ILogger::IsWarnEnabled, [&](ILogger& logger) { logger.Warn(message, error); });
}

void TLogUtils::Warn(const String& format, const TFormatArgs& args, const std::exception* error) {
    Send(&ILogger::IsWarnEnabled, [&](ILogger& logger) { logger.Warn(format, args, error); });
}

void TLogUtils::Error(const String& message, const std::exception* error) {
    Send(kAlways, [&](ILogger& logger) { logger.Error(message, error); });
}

void TLogUtils::Error(const String& format, const TFormatArgs& args, const std::exception* error) {
    Send(kAlways, [&](ILogger& logger) { logger.Error(format, args, error); });
}

void TLogUtils::Fatal(const String& message, const std::exception* error) {
    Send(kAlways, [&](ILogger& logger) { logger.Fatal(message, error); });
}

void TLogUtils::Fatal(const String& format, const TFormatArgs& args, const std::exception* error) {
    Send(kAlways, [&](ILogger& logger) { logger.Fatal(format, args, error); });
}

void TLogUtils::Send(LevelTest isEnabled, const std::function<void(ILogger&)>& write) noexcept {
    IgnoreErrors([&, logger = logger_] {
        if (!logger || (isEnabled && !std::invoke(isEnabled, *logger))) return;
        logger->SetCategory(Category);
        write(*logger);
    });
}

TNotifyEvent TLogUtils::GetChangeHandler() {
    if (!OnLoggerChange) return nullptr;
    return [this, handler = OnLoggerChange](TObject*) { handler(this, logger_); };
}

void TLogUtils::SetChangeHandler(const TNotifyEvent& handler) {
    OnLoggerChange = nullptr;
    if (handler) OnLoggerChange = [handler](TLogUtils* sender, const Ref<ILogger>&) { handler(sender); };
}

}  // namespace kv
