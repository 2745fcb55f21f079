#pragma once

#include "framework/common/Kelvora_Common_Interface.h"
#include "platform/rtl/Format.h"

namespace kv {

inline constexpr char kObjectVersion[] = "1.0.0.0";

/// The root of the product line's classes.
class TKVObject : public TObject {
public:
    KV_DESCRIBED

    String Version = kObjectVersion;
};

/// An object that frees itself with its last reference. Make one with `MakeRef`.
class TKVInterfacedObject : public Implements<RefCounted<TKVObject>, IKVInterface> {
public:
    KV_DESCRIBED

    String GetVersion() override { return Version; }
    int GetRefCount() override { return RefCount(); }
    String GetClassName() override { return ClassName(); }
    TObject* GetObject() override { return this; }
};

/// `Implements` for the product line's interfaces, each of which brings its own `IKVInterface`:
///
///     class TLogger : public KVImplements<TKVInterfacedObject, ILogger> {
///
/// A `Base` that is no `IKVInterface` yet, such as a form, reports no references until it overrides
/// `GetRefCount`.
template <class Base, class... Interfaces>
class KVImplements : public Implements<Base, Interfaces...> {
public:
    using Implements<Base, Interfaces...>::Implements;

    String GetVersion() override {
        if constexpr (kBaseAnswers) return Base::GetVersion();
        return kObjectVersion;
    }
    int GetRefCount() override {
        if constexpr (kBaseAnswers) return Base::GetRefCount();
        return 0;
    }
    String GetClassName() override { return Base::ClassName(); }
    TObject* GetObject() override { return this; }

private:
    static constexpr bool kBaseAnswers = std::is_base_of_v<IKVInterface, Base>;
};

/// The product line's exception: a message and a code.
class KVException : public Exception {
public:
    KVException(int code, const String& message) : Exception{message}, Code{code} {}
    static KVException CreateFmt(int code, StringView format, const TFormatArgs& args);

    int Code;
};

}  // namespace kv
