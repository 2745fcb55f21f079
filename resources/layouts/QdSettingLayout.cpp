#include "resources/layouts/QdSettingLayout.h"

namespace kv {
namespace {

constexpr int kPageHeight = 497;
constexpr int kChoiceTop = 64;
constexpr int kPrinterTop = 102;
constexpr int kPreviewTop = 146;
/// As in "-100".
constexpr int kMaxOffsetLength = 4;

void AddOffset(const LayoutKit& kit, const String& caption, Named<TXPTilerEditEx> named, int left) {
    const TRect field = Bounds(left, kPrinterTop, 56, kFieldHeight);
    kit.Field(caption, named, field).SetMaxLength(kMaxOffsetLength);
    kit.Label("MM", Bounds(field.Right + 6, field.Top, 32, kFieldHeight));
}

}  // namespace

void TQdSettingLayout::Build(TForm& form) {
    const LayoutKit kit = BuildPage(form, "frmQdSetting", kPageHeight);
    BuildSection(kit, "清单打印设置");

    kit.Add(KV_NAMED(rbPrintSaleReport), Bounds(kMargin, kChoiceTop, 250, kFieldHeight))
        .SetCaption("发票开具完成后，立即打印清单");
    kit.Add(KV_NAMED(rbNonePrintSaleReport), Bounds(290, kChoiceTop, 250, kFieldHeight))
        .SetCaption("发票开具完成后，不打印清单");
    rbNonePrintSaleReport->SetChecked(true);

    kit.Field("打印机：", KV_NAMED(cbbPrinterList), Bounds(kMargin + 54, kPrinterTop, 300, kFieldHeight));
    cbbPrinterList->SetStyle(csOwnerDrawFixed);
    cbbPrinterList->SetSideLines({SL_BUTTOM});
    AddOffset(kit, "上下偏移：", KV_NAMED(edtUpDownOffset), 480);
    AddOffset(kit, "左右偏移：", KV_NAMED(edtLeftRightOffset), 664);

    BuildPreview(kit);
    BuildSaveButton(kit);
}

void TQdSettingLayout::BuildPreview(const LayoutKit& kit) {
    constexpr int kGap = 14;
    constexpr int kBandHeight = 40;
    kit.Add(KV_NAMED(pnlClent), {0, kPreviewTop, kPageWidth, kPageHeight}).SetBorderColor(kBandLine);
    pnlClent->SetBorderSides({beTop});
    pnlClent->SetAnchors(kFullSize);

    auto& frame = kit.In(*pnlClent).Add<TOrdoPanel>(
        {kMargin, kGap, kPageWidth - kMargin, pnlClent->GetHeight() - kGap});
    frame.SetBorderColor(kSheetBorder);
    frame.SetAnchors(kFullSize);

    const LayoutKit inside = kit.In(frame);
    const int width = frame.GetWidth();
    inside.Label("清单模板预览", Bounds(12, 1, 200, kBandHeight - 1));
    inside.FlatButton(KV_NAMED(btnShowFullScreen), "全屏预览", Bounds(width - 88, 7, 80, 26))
        .SetAnchors(kTopRight);
    inside.Add(KV_NAMED(pnlListModule), {1, kBandHeight, width - 1, frame.GetHeight() - 1})
        .SetAnchors(kFullSize);
}

}  // namespace kv
