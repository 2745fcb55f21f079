#include "platform/rtl/ClassInfo.h"

#include <climits>

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv {
namespace {

template <class Member>
const Member* FindMember(TClass type, std::vector<Member> TClassInfo::*members, StringView name) {
    for (; type; type = type->Parent)
        for (const Member& member : type->*members)
            if (SameText(member.Name, name)) return &member;
    return nullptr;
}

template <class Member>
const Member& Require(const Member* member, const TObject& object, StringView name) {
    if (!member) throw EInvalidOperation{Format("%s has no member %s", object.ClassName(), name)};
    return *member;
}

}  // namespace

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
    return this == &ancestor || (Parent && Parent->InheritsFrom(ancestor));
}

const TPropertyInfo* TClassInfo::FindProperty(StringView name) const {
    return FindMember(this, &TClassInfo::Properties, name);
}

const TMethodInfo* TClassInfo::FindMethod(StringView name) const {
    return FindMember(this, &TClassInfo::Methods, name);
}

TObject* CreateObject(TClass type) {
    if (!type->Allocate) throw EInvalidOperation{Format("%s cannot be created by name", type->Name)};
    Owned<TObject> object{type->Allocate()};
    object->CompleteConstruction();
    return object.release();
}

void SetPropValue(TObject& object, StringView name, const TVariant& value) {
    const TPropertyInfo& property = Require(object.ClassType().FindProperty(name), object, name);
    if (!property.Set) throw EInvalidOperation{Format("Property %s is read-only", name)};
    property.Set(object, value);
}

TVariant InvokeMethod(TObject& object, StringView name, std::span<const TVariant> args) {
    return Require(object.ClassType().FindMethod(name), object, name).Invoke(object, args);
}

bool VariantToBool(const TVariant& value) {
    if (const auto* text = std::get_if<String>(&value)) {
        if (SameText(*text, "True")) return true;
        if (SameText(*text, "False")) return false;
    }
    return VariantToFloat(value) != 0;
}

int VariantToInt(const TVariant& value) {
    const double number = VariantToFloat(value);
    if (!(number >= INT_MIN && number <= INT_MAX)) RaiseVariantMismatch();
    return Round(number);
}

double VariantToFloat(const TVariant& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<String>(&value)) return StrToFloat(*text);
    if (!std::holds_alternative<std::monostate>(value)) RaiseVariantMismatch();
    return 0;
}

String VariantToString(const TVariant& value) {
    if (const auto* text = std::get_if<String>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::holds_alternative<std::monostate>(value) ? String{} : FloatToStr(VariantToFloat(value));
}

void RaiseVariantMismatch() {
    throw EConvertError{"Invalid variant type conversion"};
}

void CheckArgumentCount(std::size_t given, std::size_t wanted) {
    if (given != wanted) throw EConvertError{Format("Expected %d arguments but got %d", wanted, given)};
}

}  // namespace kv
