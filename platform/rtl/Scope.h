#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace kv {

/// Stores `value` and tells whether that made a difference: the first half of most setters.
template <class T>
constexpr bool Changes(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

/// Calls an event's handler, if it has one. The handler may replace itself or free the event's owner.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
    if (event) Event{event}(std::forward<Args>(args)...);
}

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_{variable}, saved_{std::exchange(variable, std::move(value))} {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

/// Runs an action at the end of the scope, however it ends. While an exception is already on its way
/// out, that one wins over a failure of the action.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_{std::move(action)} {}
    Finally(const Finally&) = delete;
    ~Finally() noexcept(false) {
        try {
            action_();
        } catch (...) {
            if (std::uncaught_exceptions() == pending_) throw;
        }
    }

private:
    Action action_;
    int pending_ = std::uncaught_exceptions();
};

/// Brackets a scope with `BeginUpdate` and `EndUpdate`.
template <class Updatable>
[[nodiscard]] auto UpdateScope(Updatable& target) {
    target.BeginUpdate();
    return Finally{[&target] { target.EndUpdate(); }};
}

/// Runs an action whose failure nobody could act on.
template <class Action>
void IgnoreErrors(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

}  // namespace kv
