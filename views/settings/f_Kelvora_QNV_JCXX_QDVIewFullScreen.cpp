#include "views/settings/f_Kelvora_QNV_JCXX_QDVIewFullScreen.h"

namespace kv {

void TfrmQDVIewFullScreen::FormCreate() {
    OnShow = Handler(this, &TfrmQDVIewFullScreen::FormShow);
    OnEscape = [this](TObject*) { Close(); };
    preview_.Load();
}

void TfrmQDVIewFullScreen::FormShow() {
    const String templatePath = TSalesListPreview::TemplatePath();
    // The page reports the same failure when it draws its own preview.
    IgnoreErrors([&] { preview_.Show(*this, templatePath, ReportData); });
}

}  // namespace kv
