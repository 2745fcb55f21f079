#include "framework/services/f_Kelvora_QN_Common_Context.h"

#include "framework/link/Kelvora_Application_Utils.h"

namespace kv {

Ref<IQNContext> GetQNContext() {
    if (!HostContext) return nullptr;
    return InterfaceCast<IQNContext>(HostContext->GetContextValues()->GetValue(kQNContextName));
}

}  // namespace kv
