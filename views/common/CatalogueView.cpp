/*
 * Runs the actions that catalogue screens share, from searching and ticking to import and export.
 * A derived view calls UseFrame first, because the other methods dereference the layout and the
 * data source that it sets. A click handler checks for ticked rows or asks for a file, then leaves
 * the differing work to the view's virtual methods. Reload is expected to end in ShowRows, which
 * marks the list as loaded; FollowCompany relies on that mark to know whether a company's rows
 * really arrived.
 */
#include "views/common/CatalogueView.h"

#include "framework/list/TickedRows.h"
#include "framework/services/ServiceHelpers.h"
#include "platform/rtl/Format.h"
#include "views/common/ExcelFiles.h"

namespace kv {
namespace {

/// Lets the keyboard work a link through the panel that it lies on.
void UseLinkKeys(TOrdoPanel& panel, TControl& link) {
    // The handlers capture the panel and the link by reference, so both controls must exist for as
    // long as these events can fire.
    panel.OnEnter = [&panel](TObject*) { panel.SetBorderColor(kHouseBlue); };
    panel.OnExit = [&panel](TObject*) { panel.SetBorderColor(clNone); };
    panel.OnKeyPress = [&link](TObject*, wchar_t& key) {
        if (key == L'\r' || key == L' ') link.Click();
    };
}

}  // namespace

void TCatalogueView::UseFrame(const TCatalogueLayout& frame, const TCatalogueTexts& texts,
                              std::span<const TBoundColumn> columns, TComputedTextEvent computedText) {
    // Only the address is kept, so the layout must live as long as the view. A view that inherits
    // its layout and passes itself meets this.
    frame_ = &frame;
    texts_ = texts;
    FDataSource = BindList(frame.List, columns, std::move(computedText));
    searchBox_.Attach(*frame.SearchBox, texts.SearchHint);

    OnPaint = Handler(this, &TCatalogueView::FormPaint);
    frame.btnNewlyAdd->OnClick = Handler(this, &TCatalogueView::btnNewlyAddClick);
    frame.btnModify->OnClick = Handler(this, &TCatalogueView::btnModifyClick);
    frame.btnDelete->OnClick = Handler(this, &TCatalogueView::btnDeleteClick);
    frame.btnImport->OnClick = Handler(this, &TCatalogueView::btnImportClick);
    frame.lblDownLoadTemplet->OnClick = Handler(this, &TCatalogueView::lblDownLoadTempletClick);
    frame.ExportButton->OnClick = Handler(this, &TCatalogueView::btnExportClick);
    frame.btnSearch->OnClick = Handler(this, &TCatalogueView::btnSearchClick);
    frame.chkSelectAll->OnClick = Handler(this, &TCatalogueView::chkSelectAllClick);
    frame.List->OnDblClick = Handler(this, &TCatalogueView::ListDblClick);
    // This copies the search button's handler, so it has to follow the assignment of btnSearch's
    // OnClick above.
    UseEnterKey({frame.SearchBox}, frame.btnSearch->OnClick);
    UseLinkKeys(*frame.pnlDownLoadTemplet, *frame.lblDownLoadTemplet);
    UsePressedLook({frame.btnNewlyAdd, frame.btnModify, frame.btnDelete, frame.btnImport, frame.btnQuery});
}

void TCatalogueView::ShowRows(Ref<IDataSet> rows) {
    FDataSource->Bind(std::move(rows));
    frame_->chkSelectAll->SetChecked(false);
    listed_ = true;
}

void TCatalogueView::FollowCompany() {
    const String nsrsbh = CurrentNsrsbh();
    // The number is stored only after a successful load, so a match means that this company's rows
    // were already fetched and nothing needs doing.
    if (nsrsbh == FNsrsbh) return;
    // No row of the last company stays under the next, whose list is loaded again until a load works.
    FNsrsbh.clear();
    frame_->List->Clear();
    frame_->chkSelectAll->SetChecked(false);
    listed_ = false;
    Reload();
    // Reload returns no result, so listed_ stands in for one. If a refusal is caught inside
    // Reload, ShowRows never runs, FNsrsbh stays empty, and the next call tries again.
    if (listed_) FNsrsbh = nsrsbh;
}

void TCatalogueView::FormPaint() {
    TControl& title = *frame_->lblCaption;
    title.SetLeft(title.GetParent()->GetWidth() / 2 - title.GetWidth());
}

void TCatalogueView::btnModifyClick() {
    if (!HasTickedRows()) return MsgDialogBox->ShowInfo(texts_.NothingToModify);
    // The check above guarantees a row to dereference. With three rows ticked, only the first is
    // opened.
    ModifyRow(*FirstTickedRow(*FDataSource));
}

void TCatalogueView::btnDeleteClick() {
    if (!HasTickedRows()) return MsgDialogBox->ShowInfo(texts_.NothingToDelete);
    if (MsgDialogBox->ShowConfirm(texts_.ConfirmDelete) != kAnswerYes) return;
    ShowingProgress("正在执行删除操作...", [this] {
        DeleteTickedRows();
        Reload();
        // ShowRows already clears this box; doing it here as well covers a reload that was refused
        // before it got there.
        frame_->chkSelectAll->SetChecked(false);
    });
}

void TCatalogueView::btnImportClick() {
    const std::optional<String> fileName = ChooseImportFile();
    if (!fileName) return;
    // Unlike a delete, a refused import is shown over the progress window, which closes afterwards.
    const ProgressScope progress{ProgressBar, "正在执行导入操作..."};
    ShowingRefusal([&] {
        int successCount = 0, failCount = 0;
        ImportFile(*fileName, successCount, failCount);
        // The template's placeholders are filled in this order, successes before failures.
        MsgDialogBox->ShowInfo(Format(texts_.Imported, successCount, failCount));
        Reload();
    });
}

void TCatalogueView::btnExportClick() {
    if (!HasTickedRows()) return MsgDialogBox->ShowInfo(texts_.NothingToExport);
    TSaveDialog& dialog = *frame_->dlgSave;
    dialog.FileName = "导出结果";
    dialog.Filter = "Excel文件(*.xls)|*.xls";
    dialog.DefaultExt = ".xls";
    if (!dialog.Execute()) return;

    const ProgressScope progress{ProgressBar, "正在执行导出作..."};
    try {
        const int count =
            ExportTickedRows(*FDataSource, Handler(this, &TCatalogueView::ExportCells), dialog.FileName);
        MsgDialogBox->ShowInfo(Format(texts_.Exported, count));
    } catch (const std::exception& error) {
        MsgDialogBox->ShowInfo(error.what());
    }
}

void TCatalogueView::lblDownLoadTempletClick() {
    SaveTemplateCopy(MsgDialogBox, texts_.Template);
}

void TCatalogueView::chkSelectAllClick() {
    frame_->chkSelectAll->GetChecked() ? frame_->List->SelectAll(true) : frame_->List->ClearSelection();
}

void TCatalogueView::ListDblClick() {
    // Without a ticked row a double click does nothing, where the button would show a message.
    if (HasTickedRows()) btnModifyClick();
}

}  // namespace kv
