#include "framework/script/Kelvora_Script_DispatchAdapter.h"

#include "platform/browser/OleVariant.h"
#include "platform/forms/Application.h"

namespace kv {
namespace {

/// Property put and put-by-reference.
constexpr WORD kPutFlags = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
constexpr char kErrorSource[] = "Error";

/// The value converted to `type`; throws `EConvertError` when it cannot be.
void ChangeType(const VARIANT& value, VARTYPE type, OleVariant& result) {
    if (FAILED(VariantChangeType(&result, const_cast<VARIANT*>(&value), 0, type))) RaiseVariantMismatch();
}

bool IsMissing(const VARIANT& value) {
    const VARTYPE type = value.vt & ~VT_BYREF;
    return type == VT_EMPTY || type == VT_NULL || (type == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

/// Arguments arrive last first, and the named ones say which parameter they are for.
std::vector<TVariant> Arguments(const DISPPARAMS& params, const TSignature* signature) {
    const std::size_t count = params.cArgs;
    const std::size_t named = std::min<std::size_t>(params.cNamedArgs, count);
    std::vector<const VARIANT*> ordered(count, nullptr);
    for (std::size_t i = 0; i < named; ++i) {
        const DISPID position = params.rgdispidNamedArgs[i];
        if (position < 0 || static_cast<std::size_t>(position) >= count || ordered[position])
            throw EConvertError{"Invalid named argument"};
        ordered[position] = &params.rgvarg[i];
    }
    for (std::size_t place = 0, next = count; place < count; ++place)
        if (!ordered[place]) ordered[place] = &params.rgvarg[--next];
    std::vector<TVariant> arguments;
    for (std::size_t i = 0; i < count; ++i) {
        const bool typed = signature && i < signature->Params.size();
        arguments.push_back(FromOleVariant(*ordered[i], typed ? signature->Params[i] : tkNone));
    }
    return arguments;
}

Ref<IUnknown> UnknownOf(const TVariant& value) {
    if (const auto* unknown = std::get_if<Ref<IUnknown>>(&value)) return *unknown;
    if (const auto* ours = std::get_if<Ref<IInterface>>(&value))
        return reinterpret_cast<IUnknown*>(ours->Get());  // the same three methods in the same places
    return nullptr;
}

void FillException(EXCEPINFO* info, const std::exception& error) {
    if (!info) return;
    *info = {};
    info->wCode = kScriptErrorCode;
    info->wReserved = 0;
    info->bstrSource = OleString{kErrorSource}.Detach();
    info->bstrDescription = OleString{error.what()}.Detach();
    info->scode = 0;
}

/// A plain value for a script. Objects and interfaces become null.
void ToOleVariant(const TVariant& value, VARIANT& result) {
    VariantInit(&result);
    if (const bool* flag = std::get_if<bool>(&value)) {
        result.vt = VT_BOOL;
        result.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const int* number = std::get_if<int>(&value)) {
        result.vt = VT_I4;
        result.lVal = *number;
    } else if (const double* real = std::get_if<double>(&value)) {
        result.vt = VT_R8;
        result.dblVal = *real;
    } else if (const String* text = std::get_if<String>(&value)) {
        result.bstrVal = OleString{*text}.Detach();
        result.vt = VT_BSTR;
    } else if (!std::holds_alternative<std::monostate>(value)) {
        result.vt = VT_NULL;
    }
}

}  // namespace

TVariant FromOleVariant(const VARIANT& value, TTypeKind kind) {
    if (IsMissing(value)) return {};
    OleVariant converted;
    const VARTYPE type = value.vt & ~VT_BYREF;
    switch (kind) {
        case tkBoolean: ChangeType(value, VT_BOOL, converted); return converted.boolVal != VARIANT_FALSE;
        case tkInteger: ChangeType(value, VT_I4, converted); return static_cast<int>(converted.lVal);
        case tkFloat: ChangeType(value, VT_R8, converted); return converted.dblVal;
        case tkString: ChangeType(value, VT_BSTR, converted); return FromOleString(converted.bstrVal);
        case tkInterface:
            if (type != VT_DISPATCH && type != VT_UNKNOWN) RaiseVariantMismatch();
            ChangeType(value, VT_UNKNOWN, converted);
            return Ref<IUnknown>{converted.punkVal};
        case tkNone: break;
        default: RaiseVariantMismatch();
    }
    switch (type) {
        case VT_BOOL: return FromOleVariant(value, tkBoolean);
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_INT:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UINT: return FromOleVariant(value, tkInteger);
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_DECIMAL:
        case VT_DATE: return FromOleVariant(value, tkFloat);
        case VT_BSTR: return FromOleVariant(value, tkString);
        case VT_DISPATCH:
        case VT_UNKNOWN: return FromOleVariant(value, tkInterface);
        default: RaiseVariantMismatch();
    }
}

void ReturnDispatch(Ref<IDispatch> dispatch, VARIANT& result) {
    VariantInit(&result);
    result.vt = VT_DISPATCH;
    result.pdispVal = dispatch.Detach();
}

const DISPPARAMS& ParamsOf(const DISPPARAMS* params) {
    static const DISPPARAMS kNoParams{};
    return params ? *params : kNoParams;
}

TDispatchAdapter::TDispatchAdapter(TObject* object, Ref<IInterface> intf, bool ownsObject,
                                   bool autoAdaptPropertyObject, bool autoAdaptReturnObject)
    : Object{object},
      Intf{std::move(intf)},
      AutoAdaptPropertyObject{autoAdaptPropertyObject},
      AutoAdaptReturnObject{autoAdaptReturnObject},
      OwnsObject{ownsObject} {
    MethodNames.UseItemList = PropNames.UseItemList = true;
    if (!Object) return;
    GetMethodInfos(&Object->ClassType(), Methods);
    for (const TMethodInfo* method : Methods)
        if (GetMethodReturnInfo(method)) MethodNames.Add(method->Name, const_cast<TMethodInfo*>(method));
    MethodCount = MethodNames.Count();
    PropList = GetPropInfos(&Object->ClassType());
    for (const TPropertyInfo* property : PropList)
        PropNames.Add(property->Name, const_cast<TPropertyInfo*>(property));
    PropCount = PropNames.Count();
}

TDispatchAdapter::TDispatchAdapter(std::shared_ptr<TObject> object, bool autoAdaptPropertyObject,
                                   bool autoAdaptReturnObject)
    : TDispatchAdapter{object.get(), nullptr, false, autoAdaptPropertyObject, autoAdaptReturnObject} {
    SharedObject = std::move(object);
}

TDispatchAdapter::~TDispatchAdapter() {
    Intf = nullptr;
    if (OwnsObject && Object) std::exchange(Object, nullptr)->Free();
}

HRESULT WINAPI TDispatchAdapter::GetIDsOfNames(REFIID, LPOLESTR* names, UINT nameCount, LCID,
                                               DISPID* dispIds) {
    if (!dispIds || nameCount < 1 || !names || !names[0]) return DISP_E_UNKNOWNNAME;
    try {
        const String name = FromWide(names[0]);
        if (const int index = MethodNames.IndexOf(name); index >= 0) {
            dispIds[0] = kFirstDispId + index;
            return S_OK;
        }
        if (const int index = PropNames.IndexOf(name); index >= 0) {
            dispIds[0] = kFirstDispId + MethodCount + index;
            return S_OK;
        }
        return DISP_E_UNKNOWNNAME;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT WINAPI TDispatchAdapter::Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                        VARIANT* varResult, EXCEPINFO* excepInfo, UINT*) {
    const DISPPARAMS& given = ParamsOf(params);
    const int index = dispId - kFirstDispId;
    try {
        if (index >= 0 && index < MethodCount) return InvokeMethod(index, given, varResult);
        if (index >= MethodCount && index < MethodCount + PropCount)
            return InvokeProperty(index - MethodCount, flags, given, varResult);
        return DISP_E_MEMBERNOTFOUND;
    } catch (const Exception& error) {
        FillException(excepInfo, error);
        return DISP_E_EXCEPTION;
    } catch (...) {
        // Nothing may unwind into the script engine.
        Application().HandleException();
        return E_UNEXPECTED;
    }
}

HRESULT TDispatchAdapter::InvokeMethod(int index, const DISPPARAMS& params, VARIANT* varResult) {
    const auto& method = *static_cast<const TMethodInfo*>(MethodNames.GetValue(index));
    const TSignature* signature = GetMethodReturnInfo(&method);
    const std::vector<TVariant> arguments = Arguments(params, signature);
    const TVariant value = method.Invoke(*Object, arguments);
    if (!varResult) return S_OK;
    switch (signature->Result) {
        case tkInterface: ReturnInterface(value, *varResult); break;
        case tkClass:
            if (AutoAdaptReturnObject) {
                ReturnObject(value, true, *varResult);
                break;
            }
            [[fallthrough]];
        default: ToOleVariant(value, *varResult);
    }
    return S_OK;
}

HRESULT TDispatchAdapter::InvokeProperty(int index, WORD flags, const DISPPARAMS& params,
                                         VARIANT* varResult) {
    const auto& property = *static_cast<const TPropertyInfo*>(PropNames.GetValue(index));
    if (flags & kPutFlags) {
        if (params.cArgs == 0) return S_FALSE;
        if (!property.Set) throw EInvalidOperation{"Property " + property.Name + " is read-only"};
        property.Set(*Object, FromOleVariant(params.rgvarg[0], property.Kind));
        return S_OK;
    }
    if (params.cArgs > 0) return S_FALSE;
    const TVariant value = property.Get(*Object);
    if (!varResult) return S_OK;
    if (property.Kind == tkInterface)
        ReturnInterface(value, *varResult);
    else if (property.Kind == tkClass && AutoAdaptPropertyObject)
        ReturnObject(value, false, *varResult);
    else
        ToOleVariant(value, *varResult);
    return S_OK;
}

void TDispatchAdapter::ReturnInterface(const TVariant& value, VARIANT& result) const {
    VariantInit(&result);
    result.vt = VT_NULL;
    const Ref<IUnknown> unknown = UnknownOf(value);
    if (!unknown) return;
    if (Ref<IDispatch> dispatch = Supports<IDispatch>(unknown)) {
        ReturnDispatch(std::move(dispatch), result);
        return;
    }
    if (!AutoAdaptReturnObject) return;
    const auto* ours = std::get_if<Ref<IInterface>>(&value);
    const Ref<IKVInterface> described = ours ? Supports<IKVInterface>(*ours) : nullptr;
    if (TObject* object = described ? described->GetObject() : nullptr)
        ReturnDispatch(
            MakeRef<TDispatchAdapter>(object, *ours, false, AutoAdaptPropertyObject, AutoAdaptReturnObject),
            result);
}

void TDispatchAdapter::ReturnObject(const TVariant& value, bool owning, VARIANT& result) const {
    VariantInit(&result);
    result.vt = VT_NULL;
    Ref<IDispatch> adapter;
    if (const auto* shared = std::get_if<std::shared_ptr<TObject>>(&value); shared && *shared)
        adapter = MakeRef<TDispatchAdapter>(*shared, AutoAdaptPropertyObject, AutoAdaptReturnObject);
    else if (TObject* const* object = std::get_if<TObject*>(&value); object && *object)
        adapter = MakeRef<TDispatchAdapter>(*object, nullptr, owning, AutoAdaptPropertyObject,
                                            AutoAdaptReturnObject);
    if (adapter) ReturnDispatch(std::move(adapter), result);
}

}  // namespace kv
