#include "resources/layouts/SMKPSetingLayout.h"

namespace kv {

void TSMKPSetingLayout::Build(TForm& form) {
    const LayoutKit kit = LayoutKit::Form(form, "frmSMKPSeting", "frmSMKPSeting", {963, 525});
    StyleWebBrowser(kit.Dock(KV_NAMED(EmbeddedWBMain), alClient));
}

}  // namespace kv
