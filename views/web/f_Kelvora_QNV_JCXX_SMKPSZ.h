#pragma once

#include "resources/layouts/SMKPSetingLayout.h"
#include "views/settings/f_Kelvora_QNV_JCXX_SetBase.h"

namespace kv {

/// The web service's scan-code invoicing settings for the current company's invoicing machine. The page
/// keeps nothing of its own to save.
class TfrmSMKPSeting : public TfrmSettingBase, public TSMKPSetingLayout {
public:
    /// Navigates; a company without an account is told so, and the browser keeps what it shows.
    void Load() override;
    bool IsModified() override { return false; }
    bool Save() override { return true; }

    /// The page's base address, handed down by the main view before each show.
    String FBaseUrl;

protected:
    void LoadLayout() override { Build(*this); }
};

}  // namespace kv
