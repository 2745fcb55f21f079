#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/rtl/Text.h"

namespace kv {

class TClassInfo;

/// Gives a class a description of its own; `Info` is defined with `Describe` (see ClassInfo.h).
#define KV_DESCRIBED                               \
    static const TClassInfo Info;                  \
    const TClassInfo& ClassType() const override { \
        return Info;                               \
    }

/// The root of the classes that have an identity. C++ dispatches no virtual call from a constructor or a
/// destructor, so such an object is made in two steps by `Make` and torn down in two by `Free`.
class TObject {
public:
    static const TClassInfo Info;

    TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    /// The nearest class that has a description.
    virtual const TClassInfo& ClassType() const { return Info; }
    String ClassName() const;

    /// Runs when the whole object exists. An override calls its base first.
    virtual void AfterConstruction() {}
    /// Runs while the whole object still exists. An override calls its base last.
    virtual void BeforeDestruction() {}
    /// The object is gone afterwards, even when `BeforeDestruction` throws.
    virtual void Free();
    /// The second step of making an object. Only the functions that make objects call it.
    virtual void CompleteConstruction() { AfterConstruction(); }

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    /// The number of objects alive in the process.
    static int LiveCount();
};

struct ObjectDeleter {
    void operator()(TObject* object) const noexcept;
};

template <class T>
using Owned = std::unique_ptr<T, ObjectDeleter>;

template <class T, class... Args>
Owned<T> Make(Args&&... args) {
    Owned<T> object{new T(std::forward<Args>(args)...)};
    object->CompleteConstruction();
    return object;
}

using TNotifyEvent = std::function<void(TObject* sender)>;

/// Makes a method an event's handler: `button->OnClick = Handler(this, &TfrmLogin::btnOkClick)`. A method
/// without parameters suits any event.
template <class Object, class Class, class Result, class... Params>
auto Handler(Object* object, Result (Class::*method)(Params...)) {
    if constexpr (sizeof...(Params) == 0)
        return [object, method](auto&&...) { return (object->*method)(); };
    else
        return
            [object, method](Params... params) { return (object->*method)(std::forward<Params>(params)...); };
}

}  // namespace kv
