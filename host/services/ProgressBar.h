#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/services/Kelvora_UIView_ProgressBar.h"
#include "platform/forms/Form.h"

namespace kv::host {

/// The progress window. The work that it announces runs on the same thread, so it paints itself before each
/// call returns. It never takes the focus.
class TProgressBar : public KVImplements<TKVInterfacedObject, IProgressBar> {
public:
    void Show(int options = 0) override;
    void SetText(const String& text) override;
    /// Does nothing when the window is not open.
    void Close() override;

    /// Takes an open window off the screen until the end of the scope, to make way for a message box.
    [[nodiscard]] auto StepAside() {
        ++asideCount_;
        Present();
        return Finally{[this] {
            --asideCount_;
            Present();
        }};
    }

    /// Null while nothing is on the screen.
    TForm* Window() const { return window_.get(); }

private:
    void Present();

    Owned<TForm> window_;
    String text_;
    bool open_ = false;
    int asideCount_ = 0;
};

}  // namespace kv::host
