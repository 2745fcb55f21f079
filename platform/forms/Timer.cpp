#include "platform/forms/Timer.h"

#include <unordered_map>

#include "platform/forms/Application.h"

namespace kv {
namespace {

std::unordered_map<UINT_PTR, TTimer*> runningTimers;

}  // namespace

void TTimer::SetInterval(int value) {
    if (Changes(interval_, value) && GetEnabled()) Start(value);
}

void TTimer::SetEnabled(bool value) {
    if (value == GetEnabled()) return;
    if (!value) {
        runningTimers.erase(timer_.Get());
        return timer_.Reset();
    }
    timer_ = decltype(timer_){SetTimer(nullptr, 0, interval_, Tick)};
    if (!timer_) throw EOutOfResources{"Not enough timers available"};
    runningTimers[timer_.Get()] = this;
}

void TTimer::Start(int interval) {
    SetEnabled(false);
    interval_ = interval;
    SetEnabled(true);
}

void TTimer::BeforeDestruction() {
    SetEnabled(false);
    TComponent::BeforeDestruction();
}

void CALLBACK TTimer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = runningTimers.find(id);
    if (found != runningTimers.end())
        Application().Guard([timer = found->second] { Fire(timer->OnTimer, timer); });
}

}  // namespace kv
