#pragma once

#include <array>

#include "resources/layouts/LayoutKit.h"

namespace kv {

struct TJcxxMainLayout {
    /// From left to right.
    std::array<TXPTillerLabel*, 6> Tabs() const {
        return {lbSoftSet, lbSsFlbm, lbQdSet, lbQyxx, lbCYXX, lbSmkpsz};
    }

    TPanel* pnlTop = nullptr;
    /// The title.
    TXPTillerLabel* XPTillerLabel1 = nullptr;
    TXPTillerLabel* lbLine = nullptr;
    TXPTillerLabel* lbSoftSet = nullptr;
    TXPTillerLabel* lbSsFlbm = nullptr;
    TXPTillerLabel* lbQdSet = nullptr;
    TXPTillerLabel* lbQyxx = nullptr;
    TXPTillerLabel* lbCYXX = nullptr;
    TXPTillerLabel* lbSmkpsz = nullptr;
    /// The bar under the current tab.
    TOrdoPanel* pnlUnLine = nullptr;
    TPanel* pnlClient = nullptr;
    /// Holds the current page.
    TOrdoPanel* pnlMain = nullptr;

protected:
    void Build(TForm& form);

private:
    void BuildTabs(const LayoutKit& band);
};

}  // namespace kv
