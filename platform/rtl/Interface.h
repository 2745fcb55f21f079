#pragma once

#include <atomic>
#include <concepts>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Windows.h"

struct IUnknown;

namespace kv {

/// Reads a GUID in registry form, braces included.
consteval GUID Guid(const char (&text)[39]) {
    const auto hex = [&text](int from, int digits) {
        unsigned long value = 0;
        for (const char digit : StringView{text + from, static_cast<std::size_t>(digits)})
            value = value * 16 + (digit <= '9' ? digit - '0' : UpCase(digit) - 'A' + 10);
        return value;
    };
    GUID guid{hex(1, 8), static_cast<WORD>(hex(10, 4)), static_cast<WORD>(hex(15, 4)), {}};
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(hex(i < 2 ? 20 + 2 * i : 21 + 2 * i, 2));
    return guid;
}

/// Opens the declaration of an interface that can be asked for by its GUID.
#define KV_INTERFACE(Name, Base, guid) \
    using ThisInterface = Name;        \
    using BaseInterface = Base;        \
    static constexpr GUID InterfaceId = Guid(guid)

/// Stands in place of `= 0` after a method that nobody here calls, so implementers may leave it out.
#define KV_OPTIONAL \
    { RaiseNotSupported(__func__); }

/// Keeps the listed positions of the method table, which have no name here.
#define KV_RESERVED(...) KV_RESCAN(KV_RESERVE_FIRST(__VA_ARGS__))

// The walk over that list. Each rescan takes one more position, which is enough for 40 of them.
#define KV_RESERVE_FIRST(position, ...) \
    virtual void Reserved##position() KV_OPTIONAL __VA_OPT__(KV_RESERVE_REST KV_NO_ARGUMENTS(__VA_ARGS__))
#define KV_RESERVE_REST() KV_RESERVE_FIRST
#define KV_NO_ARGUMENTS ()
#define KV_RESCAN(...) KV_RESCAN_13(KV_RESCAN_13(KV_RESCAN_13(__VA_ARGS__)))
#define KV_RESCAN_13(...) KV_RESCAN_4(KV_RESCAN_4(KV_RESCAN_4(__VA_ARGS__)))
#define KV_RESCAN_4(...) KV_RESCAN_1(KV_RESCAN_1(KV_RESCAN_1(__VA_ARGS__)))
#define KV_RESCAN_1(...) __VA_ARGS__

/// The root of the reference-counted interfaces. They have no data and no virtual destructor, so a
/// method's position is its place in the declaration, and these three are 0, 1 and 2.
struct IInterface {
    KV_INTERFACE(IInterface, void, "{00000000-0000-0000-C000-000000000046}");

    virtual HRESULT WINAPI QueryInterface(const GUID& iid, void** result) = 0;
    virtual ULONG WINAPI _AddRef() = 0;
    virtual ULONG WINAPI _Release() = 0;
};

/// An interface of ours with a GUID of its own.
template <class I>
concept Identified = std::same_as<typename I::ThisInterface, I>;

template <class I>
const GUID& IidOf() {
    if constexpr (Identified<I>)
        return I::InterfaceId;
    else
        return __uuidof(I);
}

[[noreturn]] void RaiseMissingInterface();

/// A counted reference to one of our interfaces, a COM interface, or an object that implements either.
/// A call through an empty one throws, so a collaborator that nobody supplied is an error, not a crash.
template <class I>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(I* target) : target_{target} {
        if (!target_) return;
        if constexpr (requires { target->_AddRef(); })
            target_->_AddRef();
        else
            target_->AddRef();
    }
    Ref(const Ref& other) : Ref{other.target_} {}
    Ref(Ref&& other) noexcept : target_{std::exchange(other.target_, nullptr)} {}
    template <class Derived>
    requires std::convertible_to<Derived*, I*> Ref(const Ref<Derived>& other) : Ref{other.Get()} {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }
    ~Ref() {
        if (!target_) return;
        if constexpr (requires { target_->_Release(); })
            target_->_Release();
        else
            target_->Release();
    }

    I* Get() const { return target_; }
    I& operator*() const { return *operator->(); }
    I* operator->() const {
        if (!target_) RaiseMissingInterface();
        return target_;
    }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const Ref&) const = default;

    /// Empties the reference and offers it as the out parameter of a call that counts what it returns.
    I** Out() {
        *this = nullptr;
        return &target_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }
    /// Passes the counted reference on to the caller.
    I* Detach() { return std::exchange(target_, nullptr); }

private:
    I* target_ = nullptr;
};

/// `source` as interface `I`; empty when it is null or does not implement it.
template <class I, class Source>
Ref<I> Supports(Source* source) {
    Ref<I> result;
    if (source) source->QueryInterface(IidOf<I>(), result.OutVoid());
    return result;
}

template <class I, class Source>
Ref<I> Supports(const Ref<Source>& source) {
    return Supports<I>(source.Get());
}

/// As `Supports`, but a source that lacks the interface throws `EInvalidCast`.
template <class I, class Source>
Ref<I> InterfaceCast(const Ref<Source>& source) {
    Ref<I> result = Supports<I>(source);
    if (source && !result) throw EInvalidCast{"Interface not supported"};
    return result;
}

/// Adds interfaces, ours or COM's, to a class that already counts references. It answers `QueryInterface`
/// for each of them and, if they are ours, for their ancestors.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
public:
    using Base::Base;

    HRESULT WINAPI QueryInterface(const GUID& iid, void** result) override {
        if (Base::QueryInterface(iid, result) == S_OK) return S_OK;
        if (!(Offers<Interfaces>(this, iid, result) || ...)) return E_NOINTERFACE;
        _AddRef();
        return S_OK;
    }
    ULONG WINAPI _AddRef() override { return Base::_AddRef(); }
    ULONG WINAPI _Release() override { return Base::_Release(); }
    // COM's names for the same two.
    ULONG WINAPI AddRef() { return _AddRef(); }
    ULONG WINAPI Release() { return _Release(); }

private:
    template <class I>
    static bool Offers(I* self, const GUID& iid, void** result) {
        if constexpr (Identified<I> || !std::derived_from<I, IInterface>) {
            if (iid == IidOf<I>()) return *result = self, true;
        }
        if constexpr (Identified<I> && !std::same_as<I, IInterface>)
            return Offers<typename I::BaseInterface>(self, iid, result);
        return false;
    }
};

/// Answers a `QueryInterface` on behalf of an object whose only interface is `root`.
HRESULT QueryRootInterface(IInterface& root, const GUID& iid, void** result);

/// Makes a class free itself with its last reference. The count is 1 until construction is complete, so
/// references taken and dropped meanwhile cannot free the object; nor can those dropped while it is freed.
template <class Base>
class RefCounted : public Base, public IInterface {
public:
    using Base::Base;

    HRESULT WINAPI QueryInterface(const GUID& iid, void** result) override {
        return QueryRootInterface(*this, iid, result);
    }
    ULONG WINAPI _AddRef() override { return ++refCount_; }
    ULONG WINAPI _Release() override {
        const int count = --refCount_;
        if (count == 0 && !destroying_) ObjectDeleter{}(this);
        return count;
    }
    int RefCount() const { return refCount_; }

    void CompleteConstruction() override {
        Base::CompleteConstruction();
        --refCount_;
    }
    void Free() override {
        destroying_ = true;
        Base::Free();
    }

private:
    std::atomic<int> refCount_ = 1;
    bool destroying_ = false;
};

using TInterfacedObject = RefCounted<TObject>;

/// Makes an object that belongs to its references.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Make<T>(std::forward<Args>(args)...).release();
}

}  // namespace kv
