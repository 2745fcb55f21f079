#pragma once

#include "framework/script/Kelvora_Script_DispatchAdapter.h"
#include "platform/rtl/Collection.h"

namespace kv {

/// One object of ours that a page's scripts reach as `window.external.` + its name.
class TExternalItem : public TCollectionItem {
public:
    ~TExternalItem() override;

    /// The item's adapter, made at the first call; null while the item has no name or no object, or when
    /// the adapter cannot be made.
    Ref<IDispatch> GetDispatch();

    String ExternalName;
    TObject* ExternalObject = nullptr;
    /// The item, or once it has one its adapter, frees the object.
    bool OwnsObject = true;
    bool AutoAdaptPropertyObject = false;
    bool AutoAdaptReturnObject = false;

private:
    Ref<IDispatch> FDispatch;
};

/// The object that a page's scripts see as `window.external`: `GetActiveXObject(name)` and one member for
/// each item. Names match without regard to the case of ASCII letters.
class TExternalManager : public TScriptDispatch {
public:
    /// `GetActiveXObject` is given item numbers below those of the items.
    static constexpr DISPID kGetActiveXObject = kFirstDispId;
    static constexpr DISPID kFirstItem = kFirstDispId + 1;

    TExternalManager();

    HRESULT WINAPI GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT nameCount, LCID locale,
                                 DISPID* dispIds) override;
    HRESULT WINAPI Invoke(DISPID dispId, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                          VARIANT* varResult, EXCEPINFO* excepInfo, UINT* argErr) override;

    TCollectionOf<TExternalItem>& Externals() { return *externals_; }
    /// The class identifiers, in braces, and programmatic identifiers that `GetActiveXObject` may create.
    /// Empty, it creates nothing.
    TStringDynArray AllowedObjects;

private:
    HRESULT CreateActiveXObject(const DISPPARAMS& params, VARIANT* varResult) const;
    HRESULT InvokeItem(DISPID dispId, const DISPPARAMS& params, VARIANT* varResult);

    Owned<TCollectionOf<TExternalItem>> externals_ = Make<TCollectionOf<TExternalItem>>();
};

}  // namespace kv
