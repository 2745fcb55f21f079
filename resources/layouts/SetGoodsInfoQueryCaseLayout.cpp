#include "resources/layouts/SetGoodsInfoQueryCaseLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{474, 333};
constexpr TColor kSearchFace = Rgb(0x41, 0x8B, 0xCA);
constexpr TSize kSearchButton{125, 35};

// Two columns of fields, the second with room for the longest caption.
constexpr int kFirstField = 84;
constexpr int kFirstWidth = 136;
constexpr int kSecondField = 336;
constexpr int kSecondWidth = 118;
constexpr int kFirstRow = 26;
constexpr int kRowPitch = 44;

TRect Cell(int row, int column) {
    const int top = kFirstRow + row * kRowPitch;
    return column == 0 ? Bounds(kFirstField, top, kFirstWidth, kFieldHeight)
                       : Bounds(kSecondField, top, kSecondWidth, kFieldHeight);
}

}  // namespace

void TSetGoodsInfoQueryCaseLayout::Build(TForm& form) {
    const LayoutKit outer =
        LayoutKit::Form(form, "Frm_SetGoodsInfoQueryCase", "商品信息查询条件设定窗口", kSize);
    outer.Dock(KV_NAMED(pnlMain), alClient);
    pnlMain->BackgroundPicture().Assign(TPNGObject::FromResource("QUERY_BACKGROUND"));

    const LayoutKit kit = outer.In(*pnlMain);
    kit.Field("商品：", KV_NAMED(edtSPXX), Cell(0, 0));
    kit.Field("规格型号：", KV_NAMED(edtGGXH), Cell(0, 1));
    kit.Field("税率：", KV_NAMED(cbbTaxRate), Cell(1, 0));
    kit.Field("单位：", KV_NAMED(edtDW), Cell(1, 1));
    kit.Field("赋码情况：", KV_NAMED(cbbAssignCodeStatus), Cell(2, 0));
    kit.Field("税收分类：", KV_NAMED(edtSSFL), Cell(2, 1));
    kit.Field("优惠类型：", KV_NAMED(cbbYHLX), Cell(3, 0));
    kit.Field("是否享受优惠政策：", KV_NAMED(cbbXSYHZC), Cell(3, 1));
    kit.Field("备注：", KV_NAMED(edtMemo),
              {kFirstField, Cell(4, 0).Top, Cell(4, 1).Right, Cell(4, 1).Bottom});
    for (TXPTilerEditEx* edit : {edtSPXX, edtGGXH, edtDW, edtSSFL, edtMemo}) edit->SetBorderColor(clBtnFace);

    const int buttonTop = Cell(5, 0).Top + (kRowPitch - kSearchButton.cy) / 2;
    kit.MainButton(KV_NAMED(btnSearch), "搜索",
                   Bounds((kSize.cx - kSearchButton.cx) / 2, buttonTop, kSearchButton.cx, kSearchButton.cy))
        .SetColor(kSearchFace);
}

}  // namespace kv
