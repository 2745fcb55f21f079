#pragma once

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/QDVIewFullScreenLayout.h"
#include "views/settings/SalesListPreview.h"

namespace kv {

/// The preview of the sales list in a large window.
class TfrmQDVIewFullScreen : public TQNUIViewForm, public TQDVIewFullScreenLayout {
public:
    /// The XML data packet. Set it before showing the window.
    String ReportData;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override { preview_.Unload(); }

private:
    void FormShow();

    TSalesListPreview preview_;
};

}  // namespace kv
