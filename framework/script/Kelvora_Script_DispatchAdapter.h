#pragma once

#include <oaidl.h>

#include "framework/common/Kelvora_Common_HashList.h"
#include "framework/script/Kelvora_RTTI_TypeInfo.h"

namespace kv {

/// The `wCode` of the exception record that a failing member gives its script.
inline constexpr WORD kScriptErrorCode = 1985;
/// Nothing is numbered below it.
inline constexpr DISPID kFirstDispId = 32;

/// An `IDispatch` that scripts reach by name only: it describes no types.
class TScriptDispatch : public Implements<TKVInterfacedObject, IDispatch> {
public:
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
};

/// Lets scripts call the published methods that carry a signature, and read and write the published
/// properties, of one object of ours through `IDispatch`. Methods are numbered from 32 in the order of
/// the class description, the class's own first; properties follow them. The numbers mean something only
/// to the adapter that gave them out.
class TDispatchAdapter : public TScriptDispatch {
public:
    /// `intf` is how the object was reached, if through an interface; the adapter keeps it, and with it the
    /// object. An owning adapter frees the object with its last reference.
    TDispatchAdapter(TObject* object, Ref<IInterface> intf, bool ownsObject, bool autoAdaptPropertyObject,
                     bool autoAdaptReturnObject);
    /// Keeps a shared object alive as long as the adapter.
    TDispatchAdapter(std::shared_ptr<TObject> object, bool autoAdaptPropertyObject,
                     bool autoAdaptReturnObject);
    ~TDispatchAdapter() override;

    HRESULT WINAPI GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT nameCount, LCID locale,
                                 DISPID* dispIds) override;
    HRESULT WINAPI Invoke(DISPID dispId, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                          VARIANT* varResult, EXCEPINFO* excepInfo, UINT* argErr) override;

private:
    HRESULT InvokeMethod(int index, const DISPPARAMS& params, VARIANT* varResult);
    HRESULT InvokeProperty(int index, WORD flags, const DISPPARAMS& params, VARIANT* varResult);
    /// Object results, as the adapt flags say.
    void ReturnInterface(const TVariant& value, VARIANT& result) const;
    void ReturnObject(const TVariant& value, bool owning, VARIANT& result) const;

    TMethodInfoArray Methods;
    std::vector<const TPropertyInfo*> PropList;
    TSortableHashStringPointerList MethodNames{kDefaultBucketCount};
    TSortableHashStringPointerList PropNames{kDefaultBucketCount};
    TObject* Object;
    Ref<IInterface> Intf;
    std::shared_ptr<TObject> SharedObject;
    bool AutoAdaptPropertyObject;
    bool AutoAdaptReturnObject;
    bool OwnsObject;
    int MethodCount = 0;
    int PropCount = 0;
};

/// A script's value as the member's parameter of this kind wants it. Throws `EConvertError` when it cannot
/// be converted; `tkNone` takes it as it comes.
TVariant FromOleVariant(const VARIANT& value, TTypeKind kind = tkNone);
/// Hands `dispatch` to a script as its result.
void ReturnDispatch(Ref<IDispatch> dispatch, VARIANT& result);
/// The parameters of a call, none when the script engine gives none.
const DISPPARAMS& ParamsOf(const DISPPARAMS* params);

}  // namespace kv
