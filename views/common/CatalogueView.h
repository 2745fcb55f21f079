#pragma once

#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/CatalogueLayout.h"
#include "views/common/Behaviours.h"
#include "views/common/Lists.h"

namespace kv {

/// What a catalogue says in its own words.
struct TCatalogueTexts {
    const char* SearchHint;
    const char* NothingToModify;
    const char* NothingToDelete;
    const char* ConfirmDelete;
    const char* NothingToExport;
    /// With the number of rows.
    const char* Exported;
    /// With the numbers of successes and of failures.
    const char* Imported;
    /// The name of the import template's file, without its extension.
    const char* Template;
};

/// The base of the goods list and the customer list: records of the current company that the user searches,
/// ticks, changes, deletes, imports and exports. It runs those actions, and asks the view for what differs.
class TCatalogueView : public TQNUIViewForm {
protected:
    /// Sets up the list and wires the controls of the frame, except 查询.
    void UseFrame(const TCatalogueLayout& frame, const TCatalogueTexts& texts,
                  std::span<const TBoundColumn> columns, TComputedTextEvent computedText);
    void FormDestroy() override { FDataSource.reset(); }

    /// Shows the result of a query, with nothing ticked.
    void ShowRows(Ref<IDataSet> rows);
    bool HasTickedRows() const { return frame_->List->SelectedCount() > 0; }
    /// Reloads the list if another company has become current, or if loading it for this one failed.
    void FollowCompany();

    /// Shows the user why the business layer refuses `action`, if it does.
    template <class Action>
    void ShowingRefusal(Action&& action) {
        try {
            action();
        } catch (const KVMsgException& error) {
            MsgDialogBox->ShowException(error);
        }
    }

    /// Runs a long `action` under the progress window, which has closed by the time a refusal is shown.
    template <class Action>
    void ShowingProgress(const String& text, Action&& action) {
        ShowingRefusal([&] {
            const ProgressScope progress{ProgressBar, text};
            action();
        });
    }

    /// Repeats the last query.
    virtual void Reload() = 0;
    virtual void btnSearchClick() = 0;
    virtual void btnNewlyAddClick() = 0;
    virtual void ModifyRow(IDataRow& row) = 0;
    virtual void DeleteTickedRows() = 0;
    virtual void ImportFile(const String& fileName, int& successCount, int& failCount) = 0;
    /// One text for each column but the check column.
    virtual TStringDynArray ExportCells(IDataRow& row) = 0;

    /// The taxpayer number that the list was last loaded for.
    String FNsrsbh;
    std::unique_ptr<TKVDataSource> FDataSource;
    TPlaceholder searchBox_;

private:
    void FormPaint();
    void btnModifyClick();
    void btnDeleteClick();
    void btnImportClick();
    void btnExportClick();
    void lblDownLoadTempletClick();
    void chkSelectAllClick();
    void ListDblClick();

    const TCatalogueLayout* frame_ = nullptr;
    TCatalogueTexts texts_{};
    /// Whether a query has shown its rows since this was last cleared.
    bool listed_ = false;
};

}  // namespace kv
