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
    const LayoutKit kit = BuildCodingFrame(form, "Frm_GoodsIntelligentCode", "商品智能赋码", "智能赋码");

    ImageList = form.Create<TImageList>();
    ImageList->SetName("ImageList");
    for (const StringView picture : kMatchPictures) ImageList->Add(TPNGObject::FromResource(picture));

    const int listTop = kTitleHeight + kMargin / 2;
    // First in the tab order, but over the list.
    kit.Add(KV_NAMED(chkSelectAll),
            Bounds(kMargin + kListBorder + (kCheckColumnWidth - kSelectAllSize.cx) / 2,
                   listTop + kListBorder + (kHeaderHeight - kSelectAllSize.cy) / 2, kSelectAllSize.cx,
                   kSelectAllSize.cy));
    BuildCodeList(kit, listTop);
    vstGoodsCodeInfo->TreeOptions.SelectionOptions.Include(toMultiSelect);
    vstGoodsCodeInfo->TreeOptions.MiscOptions.Include(toCheckSupport);
    vstGoodsCodeInfo->Images = ImageList;

    chkSelectAll->BringToFront();

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnCancel));
}

}  // namespace kv
