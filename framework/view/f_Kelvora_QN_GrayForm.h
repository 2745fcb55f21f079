#pragma once

#include "platform/forms/Form.h"

namespace kv {

/// How opaque the cover is, of 255.
inline constexpr int kCoverAlpha = 180;

/// A translucent grey cover. A double click hides it.
class TfrmGrayForm : public TForm {
public:
    TNotifyEvent OnCoverClick;

protected:
    void LoadLayout() override;
    void FormCreate() override;

private:
    void FormClick(TObject* sender) { Fire(OnCoverClick, sender); }
    void FormDblClick() { Hide(); }
};

}  // namespace kv
