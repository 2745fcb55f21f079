#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/rtl/Interface.h"

#include <unknwn.h>

namespace kv {

/// A value on its way to or from a member that is reached by name. Enumerations travel as `int`.
using TVariant = std::variant<std::monostate, bool, int, double, String, TStringDynArray, Ref<IInterface>,
                              Ref<IUnknown>, TObject*, std::shared_ptr<TObject>, TNotifyEvent>;

enum TTypeKind { tkNone, tkBoolean, tkInteger, tkFloat, tkString, tkArray, tkInterface, tkClass, tkEvent };

struct TPropertyInfo {
    String Name;
    TTypeKind Kind;
    std::function<TVariant(TObject&)> Get;
    /// Empty for a read-only property. Throws `EConvertError` for a value of the wrong type.
    std::function<void(TObject&, const TVariant&)> Set;
};

struct TSignature {
    TTypeKind Result;
    std::vector<TTypeKind> Params;
};

struct TMethodInfo {
    String Name;
    /// Without one, the method can be called by name but is hidden from scripts.
    std::optional<TSignature> Signature;
    /// Throws `EConvertError` for the wrong number or types of arguments.
    std::function<TVariant(TObject&, std::span<const TVariant>)> Invoke;
};

/// What a class publishes to those who reach it by name: a host's factory, injection and scripts.
/// Names match without regard to case.
class TClassInfo {
public:
    TClassInfo(String name, String unit, const TClassInfo* parent)
        : Name{std::move(name)}, Unit{std::move(unit)}, Parent{parent} {}

    bool InheritsFrom(const TClassInfo& ancestor) const;
    /// Looks in this class, then in its ancestors; null when there is none.
    const TPropertyInfo* FindProperty(StringView name) const;
    const TMethodInfo* FindMethod(StringView name) const;

    String Name;
    String Unit;
    const TClassInfo* Parent;
    /// The first step of construction; null when the class is abstract or needs arguments.
    TObject* (*Allocate)() = nullptr;
    /// The class's own members, without its ancestors'.
    std::vector<TPropertyInfo> Properties;
    std::vector<TMethodInfo> Methods;
};

/// A reference to a class.
using TClass = const TClassInfo*;

/// Makes an object of exactly this class. The caller owns it.
TObject* CreateObject(TClass type);

/// These throw `EInvalidOperation` when the class has no such member, or the property is read-only.
void SetPropValue(TObject& object, StringView name, const TVariant& value);
TVariant InvokeMethod(TObject& object, StringView name, std::span<const TVariant> args = {});

bool VariantToBool(const TVariant& value);
int VariantToInt(const TVariant& value);
double VariantToFloat(const TVariant& value);
String VariantToString(const TVariant& value);
[[noreturn]] void RaiseVariantMismatch();
void CheckArgumentCount(std::size_t given, std::size_t wanted);

/// How a C++ type travels in a `TVariant`. The general case is a type that the variant holds as it is.
template <class T>
struct VariantTraits {
    static constexpr TTypeKind Kind = std::same_as<T, TNotifyEvent> ? tkEvent : tkArray;
    static TVariant Pack(const T& value) { return value; }
    static T Unpack(const TVariant& value) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        if (!std::holds_alternative<std::monostate>(value)) RaiseVariantMismatch();
        return T{};
    }
};

template <class T, TTypeKind kKind, auto kRead>
struct ScalarTraits {
    using Held = decltype(kRead(TVariant{}));
    static constexpr TTypeKind Kind = kKind;
    static TVariant Pack(const T& value) { return static_cast<Held>(value); }
    static T Unpack(const TVariant& value) { return static_cast<T>(kRead(value)); }
};

template <class T>
requires(std::integral<T> || std::is_enum_v<T>) struct VariantTraits<T>
    : ScalarTraits<T, tkInteger, VariantToInt> {
};
template <>
struct VariantTraits<bool> : ScalarTraits<bool, tkBoolean, VariantToBool> {};
template <>
struct VariantTraits<double> : ScalarTraits<double, tkFloat, VariantToFloat> {};
template <>
struct VariantTraits<String> : ScalarTraits<String, tkString, VariantToString> {};
template <>
struct VariantTraits<void> {
    static constexpr TTypeKind Kind = tkNone;
};

template <class I>
struct VariantTraits<Ref<I>> {
    using Root = Ref<std::conditional_t<std::derived_from<I, IUnknown>, IUnknown, IInterface>>;
    static constexpr TTypeKind Kind = tkInterface;
    static TVariant Pack(const Ref<I>& value) { return Root{value}; }
    static Ref<I> Unpack(const TVariant& value) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        if (!std::holds_alternative<Root>(value)) RaiseVariantMismatch();
        return InterfaceCast<I>(std::get<Root>(value));
    }
};

template <class Pointer, class Held>
struct ObjectTraits {
    static constexpr TTypeKind Kind = tkClass;
    static TVariant Pack(const Pointer& value) { return Held{value}; }
    static Pointer Unpack(const TVariant& value) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const Held* held = std::get_if<Held>(&value);
        if (!held) RaiseVariantMismatch();
        auto* object =
            dynamic_cast<typename std::pointer_traits<Pointer>::element_type*>(std::to_address(*held));
        if (*held && !object) RaiseVariantMismatch();
        if constexpr (std::is_pointer_v<Pointer>)
            return object;
        else
            return Pointer{*held, object};
    }
};

template <class T>
struct VariantTraits<T*> : ObjectTraits<T*, TObject*> {};
template <class T>
struct VariantTraits<std::shared_ptr<T>> : ObjectTraits<std::shared_ptr<T>, std::shared_ptr<TObject>> {};

template <class T>
using TraitsOf = VariantTraits<std::remove_cvref_t<T>>;

template <class T>
TVariant ToVariant(const T& value) {
    return TraitsOf<T>::Pack(value);
}

/// Builds the description of class `T`:
///
///     const TClassInfo TfrmLogin::Info = Describe<TfrmLogin, TForm>("TfrmLogin", "f_Login")
///         .Property("UserName", &TfrmLogin::UserName)
///         .Method("Reset", &TfrmLogin::Reset);
template <class T, class Base>
class Describe : public TClassInfo {
public:
    Describe(String name, String unit) : TClassInfo{std::move(name), std::move(unit), &Base::Info} {
        static_assert(std::derived_from<T, Base>);
        if constexpr (std::default_initializable<T>) Allocate = []() -> TObject* { return new T; };
    }

    /// A field is read and written directly; a getter alone makes a read-only property.
    template <class Member>
    Describe& Property(String name, Member member) {
        using Traits = TraitsOf<std::invoke_result_t<Member, T&>>;
        Properties.push_back({std::move(name), Traits::Kind, nullptr, nullptr});
        Properties.back().Get = [member](TObject& self) {
            return Traits::Pack(std::invoke(member, Cast(self)));
        };
        if constexpr (std::is_member_object_pointer_v<Member>)
            Properties.back().Set = [member](TObject& self, const TVariant& value) {
                Cast(self).*member = Traits::Unpack(value);
            };
        return *this;
    }

    template <class Getter, class Setter>
    Describe& Property(String name, Getter getter, Setter setter) {
        using Traits = TraitsOf<std::invoke_result_t<Getter, T&>>;
        Property(std::move(name), getter).Properties.back().Set = [setter](TObject& self,
                                                                           const TVariant& value) {
            std::invoke(setter, Cast(self), Traits::Unpack(value));
        };
        return *this;
    }

    template <class Class, class Result, class... Params>
    Describe& Method(String name, Result (Class::*method)(Params...)) {
        return AddMethod<Result, Params...>(std::move(name), method, std::index_sequence_for<Params...>{});
    }

    template <class Class, class Result, class... Params>
    Describe& Method(String name, Result (Class::*method)(Params...) const) {
        return AddMethod<Result, Params...>(std::move(name), method, std::index_sequence_for<Params...>{});
    }

    /// A method that is published without its signature.
    template <class Member>
    Describe& OpaqueMethod(String name, Member method) {
        Method(std::move(name), method).Methods.back().Signature.reset();
        return *this;
    }

private:
    static T& Cast(TObject& object) { return static_cast<T&>(object); }

    template <class Result, class... Params, class Member, std::size_t... kIndex>
    Describe& AddMethod(String name, Member method, std::index_sequence<kIndex...>) {
        const auto invoke = [method](TObject& self, std::span<const TVariant> args) -> TVariant {
            CheckArgumentCount(args.size(), sizeof...(Params));
            const auto call = [&] { return (Cast(self).*method)(TraitsOf<Params>::Unpack(args[kIndex])...); };
            if constexpr (std::is_void_v<Result>)
                return call(), TVariant{};
            else
                return ToVariant(call());
        };
        Methods.push_back(
            {std::move(name), TSignature{TraitsOf<Result>::Kind, {TraitsOf<Params>::Kind...}}, invoke});
        return *this;
    }
};

}  // namespace kv
