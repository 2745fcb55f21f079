#include "platform/rtl/Interface.h"

namespace kv {

void RaiseMissingInterface() {
    throw EInvalidOperation{"对象未注入"};
}

HRESULT QueryRootInterface(IInterface& root, const GUID& iid, void** result) {
    *result = iid == IInterface::InterfaceId ? &root : nullptr;
    if (!*result) return E_NOINTERFACE;
    root._AddRef();
    return S_OK;
}

}  // namespace kv
