#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/Windows.h"

namespace kv {

/// Hears of each message that somebody else's window has handled. Either may go first. The window's calls
/// pass only through this package, so a library that watches may be unloaded in the middle of one.
class TWindowWatch {
public:
    using TEvent = std::function<void(UINT msg)>;

    TWindowWatch(HWND window, TEvent onHandled);
    TWindowWatch(const TWindowWatch&) = delete;
    ~TWindowWatch() { Stop(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR);
    void Stop();

    HWND window_;
    std::shared_ptr<TEvent> onHandled_;
};

}  // namespace kv
