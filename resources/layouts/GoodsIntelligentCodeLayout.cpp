#include "resources/layouts/GoodsIntelligentCodeLayout.h"

#include "framework/list/f_doohckey.h"

namespace kv {
namespace {

// The list's style sets the heights of its header and rows when the view attaches it.
constexpr int kHeaderHeight = TDoohckeyMgr::kRowHeight;
constexpr int kListBorder = 1;
constexpr int kCheckColumnWidth = 35;
constexpr TSize kSelectAllSize{14, 16};
constexpr StringView kMatchPictures[] = {"MATCH_RECOMMENDED", "MATCH_UNCONFIRMED", "MATCH_MANUAL"};

}  // namespace

void TGoodsIntelligentCodeLayout::Build(TForm& form) {
    const LayoutKit kit =
        BuildFrame(form, "Frm_GoodsIntelligentCode", "商品智能赋码", "智能赋码", kDesignSize);
    form.Font().SetName("微软雅黑");
    form.Font().SetHeight(-12);
    lblTitle->Font().SetColor(clBlack);

    ImageList = form.Create<TImageList>();
    ImageList->SetName("ImageList");
    for (const StringView picture : kMatchPictures) ImageList->Add(TPNGObject::FromResource(picture));

    const TRect list{kMargin, kTitleHeight + kMargin / 2, kDesignSize.cx - kMargin,
                     kDesignSize.cy - kButtonBandHeight - 2};
    // First in the tab order, but over the list.
    kit.Add(KV_NAMED(chkSelectAll),
            Bounds(list.Left + kListBorder + (kCheckColumnWidth - kSelectAllSize.cx) / 2,
                   list.Top + kListBorder + (kHeaderHeight - kSelectAllSize.cy) / 2, kSelectAllSize.cx,
                   kSelectAllSize.cy));
    kit.Add(KV_NAMED(vstGoodsCodeInfo), list).SetAnchors(kFullSize);
    vstGoodsCodeInfo->TreeOptions.SelectionOptions.Include(toMultiSelect);
    vstGoodsCodeInfo->TreeOptions.MiscOptions.Include(toCheckSupport);
    vstGoodsCodeInfo->Images = ImageList;
    vstGoodsCodeInfo->Colors.BorderColor = kSheetBorder;
    vstGoodsCodeInfo->Colors.GridLineColor = kBandLine;

    chkSelectAll->BringToFront();

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnCancel));
}

}  // namespace kv
