#include "platform/forms/WindowWatch.h"

#include <commctrl.h>
#include <utility>

#include "platform/forms/Application.h"

namespace kv {

TWindowWatch::TWindowWatch(HWND window, TEvent onHandled)
    : window_{window}, onHandled_{std::make_shared<TEvent>(std::move(onHandled))} {
    if (!SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), 0))
        throw EOSError{ERROR_INVALID_WINDOW_HANDLE};
}

void TWindowWatch::Stop() {
    if (window_)
        RemoveWindowSubclass(std::exchange(window_, nullptr), Procedure, reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK TWindowWatch::Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR) {
    auto* const watch = reinterpret_cast<TWindowWatch*>(id);
    if (msg == WM_NCDESTROY) watch->Stop();
    // The message may end the watch.
    const std::weak_ptr<TEvent> onHandled = watch->onHandled_;
    const LRESULT result = DefSubclassProc(window, msg, wParam, lParam);
    if (const auto handler = onHandled.lock()) Application().Guard([&] { (*handler)(msg); });
    return result;
}

}  // namespace kv
