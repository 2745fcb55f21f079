#include "resources/layouts/SMKPSetingLayout.h"

namespace kv {
namespace {

constexpr TSize kDesignSize{963, 525};

}  // namespace

void TSMKPSetingLayout::Build(TForm& form) {
    const LayoutKit kit = LayoutKit::Form(form, "frmSMKPSeting", "frmSMKPSeting", kDesignSize);
    StyleWebBrowser(kit.Dock(KV_NAMED(EmbeddedWBMain), alClient));
}

}  // namespace kv
