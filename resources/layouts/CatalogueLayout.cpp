#include "resources/layouts/CatalogueLayout.h"

namespace kv {
namespace {

constexpr TSize kDesignSize{1100, 650};
constexpr int kTitleWidth = 100;
constexpr int kTitleHeight = 61;
constexpr int kSideMargin = 20;
constexpr int kBottomMargin = 17;

constexpr int kToolBarHeight = 40;
constexpr int kToolBarPadding = 8;
constexpr int kToolGap = 6;
constexpr int kShortButtonWidth = 56;

constexpr TColor kExportFace = Rgb(0x44, 0x79, 0xB3);
constexpr TColor kSearchBorder = Rgb(0x8E, 0x8E, 0x8E);
constexpr TColor kHeaderColor = Rgb(0xF3, 0xF3, 0xF3);

TRect ToolBounds(int left, int width) {
    return Bounds(left, (kToolBarHeight - kFieldHeight) / 2, width, kFieldHeight);
}

int ButtonWidth(StringView caption) {
    constexpr int kCharacterWidth = 12;
    constexpr int kPadding = 10;
    return std::max(CharCount(caption) * kCharacterWidth + 2 * kPadding, kShortButtonWidth);
}

}  // namespace

LayoutKit TCatalogueLayout::BuildSheet(TForm& form, const String& name, const String& caption,
                                       const String& title) {
    const LayoutKit kit = LayoutKit::Form(form, name, caption, kDesignSize, kViewColor);
    kit.Dock(KV_NAMED(pnlTop), alTop, kTitleHeight);
    LayoutKit::Name(KV_NAMED(lblCaption),
                    kit.In(*pnlTop).Label(title, Bounds(0, 0, kTitleWidth, kTitleHeight)));
    lblCaption->Font().SetName("黑体");
    lblCaption->Font().SetHeight(-24);

    kit.Dock(KV_NAMED(lblBottom), alBottom, kBottomMargin);
    kit.Dock(KV_NAMED(lblLeft), alLeft, kSideMargin);
    kit.Dock(KV_NAMED(lblRight), alRight, kSideMargin);
    kit.Dock(KV_NAMED(pnlGoodsInfo), alClient).SetBorderColor(kSheetBorder);
    pnlGoodsInfo->SetColor(clWhite);

    dlgSave = form.Create<TSaveDialog>();
    dlgSave->SetName("dlgSave");
    dlgSave->Options = {ofOverwritePrompt, ofHideReadOnly, ofEnableSizing};
    return kit.In(*pnlGoodsInfo);
}

void TCatalogueLayout::BuildTools(const LayoutKit& sheet, std::initializer_list<TToolButton> actions) {
    constexpr int kLinkWidth = 76;
    const LayoutKit bar = sheet.In(sheet.Dock(KV_NAMED(pnlToolBar), alTop, kToolBarHeight));
    int left = kToolBarPadding;
    const auto add = [&](const TToolButton& tool) {
        const TRect bounds = ToolBounds(left, ButtonWidth(tool.Caption));
        bar.FlatButton(tool.Name, tool.Caption, bounds);
        left = bounds.Right + kToolGap;
    };
    add({KV_NAMED(btnNewlyAdd), "新增"});
    add({KV_NAMED(btnModify), "修改"});
    add({KV_NAMED(btnDelete), "删除"});
    for (const TToolButton& action : actions) add(action);
    add({KV_NAMED(btnImport), "导入"});

    bar.Add(KV_NAMED(pnlDownLoadTemplet), ToolBounds(left, kLinkWidth)).TabStop = true;
    LayoutKit::Name(
        KV_NAMED(lblDownLoadTemplet),
        bar.In(*pnlDownLoadTemplet).Label("下载导入模板", {0, 0, kLinkWidth, kFieldHeight}, taCenter));
    lblDownLoadTemplet->Cursor = crHandPoint;
    lblDownLoadTemplet->Font().SetColor(kHouseBlue);
    lblDownLoadTemplet->Font().SetStyle({fsUnderline});
    lblDownLoadTemplet->Font().SetHeight(-11);
}

void TCatalogueLayout::BuildRightArea(const LayoutKit& sheet, int width, LayoutKit::ButtonName exportButton) {
    constexpr int kExportWidth = kShortButtonWidth + kToolGap;
    const LayoutKit area = sheet.In(sheet.In(*pnlToolBar).Dock(KV_NAMED(pnlRightFuncArea), alRight, width));
    area.Dock(KV_NAMED(pnlExport), alLeft, kExportWidth);
    ExportButton = &area.In(*pnlExport).MainButton(exportButton, "导出", ToolBounds(0, kShortButtonWidth));
    ExportButton->SetColor(kExportFace);
    area.Dock(KV_NAMED(pnlSearchArea), alRight, width - kExportWidth);
}

void TCatalogueLayout::BuildSearch(const LayoutKit& sheet, const String& caption, Named<TXPTilerEditEx> edit,
                                   int width) {
    constexpr int kGlassInset = 2;
    const LayoutKit area = sheet.In(*pnlSearchArea);
    const TRect query =
        ToolBounds(pnlSearchArea->GetWidth() - kToolBarPadding - kShortButtonWidth, kShortButtonWidth);
    const TRect box = ToolBounds(query.Left - kToolGap - width, width);

    SearchBox = &area.Field(caption, edit, box);
    SearchBox->SetUnfocusedColor(kSearchBorder);
    SearchBox->Font().SetHeight(-13);
    // The magnifying glass lies over the right end of the box.
    SearchBox->SetTextRightSpace(kFieldHeight);
    area.PictureButton(
        KV_NAMED(btnSearch), "SEARCH",
        ToolBounds(box.Right - kFieldHeight, kFieldHeight).Inflated(-kGlassInset, -kGlassInset));
    area.FlatButton(KV_NAMED(btnQuery), "查询", query);
}

void TCatalogueLayout::BuildList(const LayoutKit& sheet, Named<TVirtualStringTree> list) {
    constexpr TRect kOverCheckColumn = Bounds(8, kToolBarHeight + 10, 14, 14);
    sheet.Add(KV_NAMED(chkSelectAll), kOverCheckColumn);
    List = &sheet.Dock(list, alClient);
    List->TreeOptions.MiscOptions.Include(toCheckSupport);
    List->TreeOptions.SelectionOptions.Include(toMultiSelect);
    List->SetDefaultNodeHeight(22);
    List->Header().SetHeight(25);
    List->Header().Background = kHeaderColor;
    chkSelectAll->BringToFront();
}

}  // namespace kv
