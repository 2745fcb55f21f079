#pragma once

#include <optional>

#include "framework/list/DataSource.h"
#include "framework/services/f_Kelvora_MsgMgr_DialogBox.h"

// The workbooks that a list is exported to and imported from. A failure leaves an existing file as it was.

namespace kv {

using TRowCells = std::function<TStringDynArray(IDataRow& row)>;

/// Writes the list's captions and, below them, the cells of each ticked row. Answers the number of rows.
int ExportTickedRows(const TKVDataSource& source, const TRowCells& cellsOf, const String& fileName);

/// Asks the user which workbook to import.
std::optional<String> ChooseImportFile();

/// Asks the user where to save a copy of one of the host's import templates, and tells how that went.
void SaveTemplateCopy(const Ref<IMsgDialogBox>& dialogBox, const String& templateName);

}  // namespace kv
