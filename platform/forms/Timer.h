#pragma once

#include "platform/rtl/Component.h"
#include "platform/rtl/Handle.h"

namespace kv {

inline void CloseTimer(UINT_PTR id) {
    KillTimer(nullptr, id);
}

/// Fires from the message loop, again and again while it is enabled. It starts disabled. The handler may
/// change or free the timer.
class TTimer : public TComponent {
public:
    /// In milliseconds. A running timer starts its wait again.
    void SetInterval(int value);
    bool GetEnabled() const { return static_cast<bool>(timer_); }
    void SetEnabled(bool value);
    /// Starts, or starts again, with this interval.
    void Start(int interval);

    void BeforeDestruction() override;

    TNotifyEvent OnTimer;

private:
    static void CALLBACK Tick(HWND window, UINT msg, UINT_PTR id, DWORD time);

    UniqueHandle<UINT_PTR, CloseTimer> timer_;
    int interval_ = 1000;
};

}  // namespace kv
