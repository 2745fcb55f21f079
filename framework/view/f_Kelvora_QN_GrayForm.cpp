#include "framework/view/f_Kelvora_QN_GrayForm.h"

#include "framework/view/HouseColors.h"

namespace kv {

void TfrmGrayForm::LoadLayout() {
    SetCaption("frmGrayForm");
    SetBorderStyle(bsNone);
    SetClientSize(854, 462);
    SetColor(kHouseGray);
    FormStyle = fsStayOnTop;
    AlphaBlend = true;
    AlphaBlendValue = kCoverAlpha;
}

void TfrmGrayForm::FormCreate() {
    OnClick = Handler(this, &TfrmGrayForm::FormClick);
    OnDblClick = Handler(this, &TfrmGrayForm::FormDblClick);
}

}  // namespace kv
