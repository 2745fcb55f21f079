#pragma once

#include "framework/services/Kelvora_UIView_ProgressBar.h"
#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/rtl/Scope.h"

namespace kv {

/// The taxpayer number of the current company.
inline String CurrentNsrsbh() {
    return GetQNContext()->GetCompany()->GetNsrsbh();
}

/// Shows the host's progress window, if there is one, and closes it exactly once however the scope ends.
class [[nodiscard]] ProgressScope {
public:
    ProgressScope(const Ref<IProgressBar>& bar, const String& text) : ProgressScope{bar} {
        if (bar_) bar_->Show();
        SetText(text);
    }
    ProgressScope(const ProgressScope&) = delete;
    ~ProgressScope() {
        IgnoreErrors([this] { Close(); });
    }

    void SetText(const String& text) const {
        if (bar_) bar_->SetText(text);
    }

    /// Closes the window early, as before a message box.
    void Close() {
        if (const auto bar = std::exchange(bar_, nullptr)) bar->Close();
    }

private:
    // Once this one has run, a failure in the other constructor still reaches the destructor.
    explicit ProgressScope(const Ref<IProgressBar>& bar) : bar_{bar} {}

    Ref<IProgressBar> bar_;
};

}  // namespace kv
