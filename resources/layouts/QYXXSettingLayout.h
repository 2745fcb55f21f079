#pragma once

#include "resources/layouts/SettingPageLayout.h"

namespace kv {

struct TQYXXSettingLayout : TSettingPageLayout {
    static constexpr int kRowHeight = 40;

    /// The accounts, whatever its name says.
    TVirtualStringTree* VST_BillTypeInfo = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
