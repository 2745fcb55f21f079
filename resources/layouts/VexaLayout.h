#pragma once

#include "controls/panels/XPTillerPanel.h"
#include "platform/browser/EmbeddedWB.h"
#include "resources/layouts/LayoutKit.h"

namespace kv {

/// How the product's web pages are to look in their browsers: no selection, no help, no border, no menus,
/// and the page's boxes under the product's own title.
void StyleWebBrowser(TEmbeddedWB& browser);

struct TVexaLayout {
    TOrdoPanel* OrdoPanel1 = nullptr;
    TEmbeddedWB* EmbeddedWBMain = nullptr;
    /// Lies over the browser, and stays there.
    TXPTillerPanel* XPTillerPanel1 = nullptr;
    /// Leads to the companion app's download page.
    TXPTillerLabel* XPTillerLabel3 = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
