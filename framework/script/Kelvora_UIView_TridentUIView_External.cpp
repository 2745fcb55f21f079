#include "framework/script/Kelvora_UIView_TridentUIView_External.h"

#include <algorithm>

#include "platform/browser/OleVariant.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

/// A class identifier in braces: "{" 8-4-4-4-12 hex digits "}".
constexpr std::size_t kClassIdLength = 38;

}  // namespace

TExternalItem::~TExternalItem() {
    // The adapter frees an owned object once the page has let go of it too.
    if (FDispatch)
        FDispatch = nullptr;
    else if (OwnsObject && ExternalObject)
        std::exchange(ExternalObject, nullptr)->Free();
}

Ref<IDispatch> TExternalItem::GetDispatch() {
    if (!FDispatch && !ExternalName.empty() && ExternalObject)
        IgnoreErrors([this] {
            FDispatch = MakeRef<TDispatchAdapter>(ExternalObject, nullptr, OwnsObject,
                                                  AutoAdaptPropertyObject, AutoAdaptReturnObject);
        });
    return FDispatch;
}

TExternalManager::TExternalManager() = default;

HRESULT WINAPI TExternalManager::GetIDsOfNames(REFIID, LPOLESTR* names, UINT nameCount, LCID,
                                               DISPID* dispIds) {
    if (!names || !dispIds || nameCount < 1 || !names[0]) return DISP_E_MEMBERNOTFOUND;
    try {
        const String name = FromWide(names[0]);
        if (SameText(name, "GetActiveXObject")) {
            dispIds[0] = kGetActiveXObject;
            return S_OK;
        }
        for (const TExternalItem& item : externals_->Items())
            if (item.ExternalObject && SameText(item.ExternalName, name)) {
                dispIds[0] = kFirstItem + item.ID();
                return S_OK;
            }
    } catch (...) {
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT WINAPI TExternalManager::Invoke(DISPID dispId, REFIID, LCID, WORD, DISPPARAMS* params,
                                        VARIANT* varResult, EXCEPINFO*, UINT*) {
    const DISPPARAMS& given = ParamsOf(params);
    try {
        if (dispId == kGetActiveXObject) return CreateActiveXObject(given, varResult);
        if (given.cArgs == 0) return InvokeItem(dispId, given, varResult);
    } catch (...) {
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT TExternalManager::CreateActiveXObject(const DISPPARAMS& params, VARIANT* varResult) const {
    if (params.cArgs == 0 || !varResult) return DISP_E_MEMBERNOTFOUND;
    const String name = VariantToString(FromOleVariant(params.rgvarg[0], tkString));
    if (std::ranges::none_of(AllowedObjects,
                             [&name](const String& allowed) { return SameText(allowed, name); }))
        return DISP_E_MEMBERNOTFOUND;
    const WideString wide = ToWide(name);
    CLSID type{};
    const bool isClassId = name.size() == kClassIdLength && name.front() == '{' && name.back() == '}';
    if (FAILED(isClassId ? CLSIDFromString(wide.c_str(), &type) : CLSIDFromProgID(wide.c_str(), &type)))
        return DISP_E_MEMBERNOTFOUND;
    Ref<IDispatch> object;
    if (FAILED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                object.OutVoid())) ||
        !object)
        return DISP_E_MEMBERNOTFOUND;
    ReturnDispatch(std::move(object), *varResult);
    return S_OK;
}

HRESULT TExternalManager::InvokeItem(DISPID dispId, const DISPPARAMS&, VARIANT* varResult) {
    const auto items = externals_->Items();
    const auto item = std::ranges::find_if(
        items, [dispId](const TExternalItem& each) { return kFirstItem + each.ID() == dispId; });
    if (item == items.end()) return DISP_E_MEMBERNOTFOUND;
    if (!varResult) return S_OK;
    Ref<IDispatch> dispatch = (*item).GetDispatch();
    if (!dispatch) return DISP_E_MEMBERNOTFOUND;
    ReturnDispatch(std::move(dispatch), *varResult);
    return S_OK;
}

}  // namespace kv
