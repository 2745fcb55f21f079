#include "resources/layouts/QDVIewFullScreenLayout.h"

namespace kv {
namespace {

constexpr TSize kClientSize{956, 712};

}  // namespace

void TQDVIewFullScreenLayout::Build(TForm& form) {
    LayoutKit::Form(form, "frmQDVIewFullScreen", "清单模板全屏预览", kClientSize);
    form.BorderIcons = {biSystemMenu};
    form.SetBorderStyle(bsToolWindow);
    form.Position = poMainFormCenter;
}

}  // namespace kv
