#pragma once

#include "framework/common/Kelvora_Common_Invokable.h"
#include "framework/log/Kelvora_Log_Logger.h"

namespace kv {

class TLogUtils;

using TLoggerChangeEvent = std::function<void(TLogUtils* sender, const Ref<ILogger>& logger)>;

/// Writes to the host's logger under one category. Logging never throws, and without a logger it does
/// nothing. Views share theirs: `std::shared_ptr<TLogUtils> log = Make<TLogUtils>(&ClassType())`.
class TLogUtils : public TKVInvokableObject {
public:
    // `KV_DESCRIBED` would take the name of the message level, so the description has another.
    static const TClassInfo Description;
    const TClassInfo& ClassType() const override { return Description; }

    explicit TLogUtils(TClass category) : Category{category} {}

    Ref<ILogger> GetLogger() const { return logger_; }
    void SetLogger(const Ref<ILogger>& value);

    void Debug(const String& message, const std::exception* error = nullptr);
    void Debug(const String& format, const TFormatArgs& args, const std::exception* error = nullptr);
    void Info(const String& message, const std::exception* error = nullptr);
    void Info(const String& format, const TFormatArgs& args, const std::exception* error = nullptr);
    void Warn(const String& message, const std::exception* error = nullptr);
    void Warn(const String& format, const TFormatArgs& args, const std::exception* error = nullptr);
    void Error(const String& message, const std::exception* error = nullptr);
    void Error(const String& format, const TFormatArgs& args, const std::exception* error = nullptr);
    void Fatal(const String& message, const std::exception* error = nullptr);
    void Fatal(const String& format, const TFormatArgs& args, const std::exception* error = nullptr);

    const TClass Category;
    TLoggerChangeEvent OnLoggerChange;

private:
    using LevelTest = bool (ILogger::*)();

    void Send(LevelTest isEnabled, const std::function<void(ILogger&)>& write) noexcept;

    // What is published: by name, a level takes one text and the event is a notify event.
    template <void (TLogUtils::*kLevel)(const String&, const std::exception*)>
    void SendText(const String& message) {
        (this->*kLevel)(message, nullptr);
    }
    TNotifyEvent GetChangeHandler();
    void SetChangeHandler(const TNotifyEvent& handler);

    Ref<ILogger> logger_;
};

}  // namespace kv
