#pragma once

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/SetGoodsInfoQueryCaseLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/common/Behaviours.h"

namespace kv {

/// The popup under the goods list's 查询 button, which collects what goods are searched for. The modal result
/// is `mrOk` on 搜索 and `mrCancel` after a click anywhere outside it. One lives as long as the goods list,
/// so the entries stay from one query to the next, until another company becomes current.
class TFrm_SetGoodsInfoQueryCase : public TQNUIViewForm, public TSetGoodsInfoQueryCaseLayout {
public:
    KV_DESCRIBED

    /// Reading it fills the injected condition with the entries.
    Ref<IGoodsInfoQueryCondition> GetGoodsInfoQueryCondition();
    void SetGoodsInfoQueryCondition(const Ref<IGoodsInfoQueryCondition>& value) { condition_ = value; }
    /// The goods list's preference names, lent for the next show.
    const TStrings* PreferenceNames = nullptr;

    void RefreshCompany() override;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void WndProc(TMessage& message) override;
    /// Gives the mouse back, however the popup was closed.
    void DoHide() override;

private:
    void DoAfterShow();
    void ResetQueryCase();
    void FillPreferenceTypes(int index);
    /// Starts the entries afresh when the current company is another than theirs.
    bool FollowCompany();
    bool IsCursorOutsidePopup() const;
    /// While the cursor is outside, the next release of a button anywhere reaches the goods edit.
    void CatchClickOutside();

    void cbbYHLXChange() { PreferenceIndex = cbbYHLX->GetItemIndex(); }
    void edtSPXXMouseUp();
    void edtSPXXMouseMove(TObject* sender);

    Ref<IGoodsInfoQueryCondition> condition_;
    /// The taxpayer number that the entries belong to.
    String FNsrsbh;
    /// The preference chosen last, kept by its place in the list.
    int PreferenceIndex = 0;
    TPlaceholder goodsBox_;
    TPlaceholder classBox_;
};

}  // namespace kv
