#pragma once

#include "platform/forms/Form.h"

namespace kv {

class THintWindow;
class TTimer;

/// The message loop and what goes with it. Host and module share the one instance.
class TApplication {
public:
    /// Shows the main form and runs until `Terminate`.
    void Run();
    /// Handles the messages that are waiting.
    void ProcessMessages();
    /// Handles one message, waiting for it if need be.
    void HandleMessage();
    void Terminate();
    void Minimize();
    void Restore();

    /// Reports the exception in flight: call it from a `catch` block.
    void HandleException(TObject* sender = nullptr) noexcept;
    /// Runs an action on behalf of Windows, through which nothing may unwind.
    template <class Action>
    void Guard(Action&& action) noexcept {
        try {
            action();
        } catch (...) {
            HandleException();
        }
    }

    /// The shown modal forms, innermost last.
    const std::vector<Weak<TForm>>& ModalForms() const { return modalForms_; }

    Weak<TForm> MainForm;
    /// Set when the quit message has arrived. It ends modal loops too.
    bool Terminated = false;
    /// Asked when a message loop has nothing to do. False lets the loop wait for the next message.
    std::function<bool()> OnIdle;
    /// Without a handler, the message is shown in a system box.
    std::function<void(TObject* sender, const std::exception& error)> OnException;

private:
    friend class TForm;

    bool ProcessMessage();
    bool OfferKey(const MSG& msg);
    void TrackMouse(const MSG& msg);
    void ShowHint();
    void CancelHint();

    std::vector<Weak<TForm>> modalForms_;
    Weak<TControl> mouseControl_;
    // Both belong to the control under the pointer.
    Weak<TTimer> hintTimer_;
    Weak<THintWindow> hintWindow_;
};

TApplication& Application();

}  // namespace kv
