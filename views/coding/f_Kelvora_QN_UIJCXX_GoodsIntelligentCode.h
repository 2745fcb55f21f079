#pragma once

#include <deque>

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/GoodsIntelligentCodeLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"

namespace kv {

/// One suggestion: the class that the matching service proposes for a goods name.
struct TGoodsCodeInfo {
    String SPMC;
    /// May be empty.
    String SPFLBM;
    String SPFLMC;
    String SPFLLBMC;
    /// 0 recommended, 1 to be confirmed, 2 to be picked by hand.
    int PPZT = 0;
    String YHSLVBZ;
    String YHSM;
    String XSYHBZ;
};

/// The goods names that have no tax classification code yet, each with the code that the business layer
/// suggests. The user accepts the ticked suggestions, after correcting any by hand, and they are saved to the
/// goods of those names. Each showing asks for the suggestions of the names set last.
class TFrm_GoodsIntelligentCode : public ViewImplements<TQNUIViewForm, IIntelligentCodeForm>,
                                  public TGoodsIntelligentCodeLayout {
public:
    KV_DESCRIBED

    TStringDynArray GetUnassignedCodeHwmcList() override { return UnassignedCodeHwmcList; }
    void SetUnassignedCodeHwmcList(const TStringDynArray& value) override { UnassignedCodeHwmcList = value; }

    TStringDynArray UnassignedCodeHwmcList;
    Ref<IGoodsManager> GoodsManager;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;
    void FormDestroy() override;

private:
    void DoAfterShow();
    void btnSaveClick();
    void btnCancelClick();
    void chkSelectAllClick();

    void vstGoodsCodeInfoGetText(TVirtualStringTree* tree, TVirtualNode* node, int column, TVSTTextType,
                                 String& text);
    void vstGoodsCodeInfoPaintText(TVirtualStringTree* tree, TCanvas& canvas, TVirtualNode* node, int column,
                                   TVSTTextType);
    void vstGoodsCodeInfoInitNode(TVirtualStringTree* tree, TVirtualNode* node);
    void vstGoodsCodeInfoGetImageIndex(TVirtualStringTree* tree, TVirtualNode* node, int column, int& index);
    void vstGoodsCodeInfoChecked(TVirtualStringTree* tree, TVirtualNode* node);
    void vstGoodsCodeInfoColumnClick(TVirtualStringTree* tree, int column, TShiftState);
    void vstGoodsCodeInfoClick();
    void vstGoodsCodeInfoGetCursor(TVirtualStringTree* tree, TCursor& cursor);

    /// Asks for the suggestions. The progress window is closed however it ends.
    void LoadGoodsCodeInfo();
    void ClearCodeRows();
    /// Opens the manual coding dialog for the row, and takes the code that the user picks.
    void CorrectByHand(TVirtualNode* node);
    /// A row without a code cannot stay ticked.
    void UntickIfUncoded(TVirtualNode* node);
    /// The row that the user works on: the first selected.
    TGoodsCodeInfo* SelectedRow();

    static TGoodsCodeInfo& Row(const TVirtualNode* node) { return *node->Object<TGoodsCodeInfo>(); }

    /// The list's nodes point into it.
    std::deque<TGoodsCodeInfo> FCodeRows;
};

}  // namespace kv
