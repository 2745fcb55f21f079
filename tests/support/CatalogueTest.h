#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/rtl/Files.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"
#include "tests/support/ViewTest.h"

namespace kv {

/// The goods list or the customer list, with a user who answers its file dialogs.
template <class View>
class CatalogueTest : public ViewTest<View> {
protected:
    /// Shows the view, and forgets the calls with which it loaded.
    void OpenQuietly() {
        this->Open();
        this->host.TakeCalls();
    }

    /// Clicks the check boxes of these rows.
    void Tick(std::initializer_list<int> rows) {
        for (const int row : rows) ClickCell(*this->view->List, row, 0);
    }

    TStringDynArray Column(int column) { return ColumnTexts(*this->view->List, column); }

    /// What the user chooses in a file dialog; without it, the dialog is cancelled.
    std::optional<String> chosenFile;
    /// The last file dialog, as "kind; file name; filter; default extension; whether it asks to overwrite".
    String fileDialog;

private:
    ScopedValue<decltype(ChooseFile)> chooseFile_{
        ChooseFile, [this](const TOpenDialog& dialog) {
            fileDialog = Format("%s; %s; %s; %s; %s", dialog.IsSaveDialog() ? "save" : "open",
                                dialog.FileName, dialog.Filter, dialog.DefaultExt,
                                dialog.Options.Has(ofOverwritePrompt) ? "asks" : "silent");
            return chosenFile;
        }};
};

}  // namespace kv
