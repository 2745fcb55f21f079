/*
 * Writes ticked rows to a workbook, and handles the file dialogs for imports and template copies.
 * An export puts the captions first and saves once all rows are added. Cancelling a dialog ends
 * the operation without a message.
 */
#include "views/common/ExcelFiles.h"

#include "framework/list/TickedRows.h"
#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Routines.h"
#include "platform/xls/XlsSheet.h"

namespace kv {
namespace {

constexpr char kExtension[] = ".xls";

/// Without that of the check column.
TStringDynArray Captions(TVirtualStringTree& list) {
    TVirtualTreeColumns& columns = list.Header().Columns();
    TStringDynArray captions;
    // Column 0 is taken to be the check column. The cells that cellsOf returns must follow the
    // order of the remaining columns, or they land under the wrong captions.
    for (int column = 1; column < columns.Count(); ++column)
        captions.push_back(Trim(columns[column].GetText()));
    return captions;
}

template <class Dialog>
std::optional<String> AskForFile(const String& filter) {
    const Owned<Dialog> dialog = Make<Dialog>();
    dialog->Filter = filter;
    if (!dialog->Execute()) return std::nullopt;
    return dialog->FileName;
}

}  // namespace

int ExportTickedRows(const TKVDataSource& source, const TRowCells& cellsOf, const String& fileName) {
    TXlsSheet sheet;
    sheet.AddRow(Captions(*source.GetTree()));
    ForEachTickedRow(source, [&](IDataRow& row) { sheet.AddRow(cellsOf(row)); });
    sheet.SaveToFile(fileName);
    // The caption row is not counted: three ticked rows make four sheet rows, and the answer is 3.
    return sheet.RowCount() - 1;
}

std::optional<String> ChooseImportFile() {
    return AskForFile<TOpenDialog>("Excel文件(xls或xlsx文件)|*.xls;*.xlsx");
}

void SaveTemplateCopy(const Ref<IMsgDialogBox>& dialogBox, const String& templateName) {
    const String source = JoinPath(GetQNContext()->GetAppRootPath(), "Res\\" + templateName + kExtension);
    if (!FileExists(source)) return dialogBox->ShowInfo(templateName + "文件不存在。");

    std::optional<String> target = AskForFile<TSaveDialog>("Excel文件(xls文件)|*.xls");
    if (!target) return;
    // The name is settled before the check for an existing file, so the question concerns the file
    // that is really written. "list.txt" becomes "list.xls", while "list.XLS" stays, as the
    // comparison ignores case.
    if (!SameText(ExtractFileExt(*target), kExtension)) target = ChangeFileExt(*target, kExtension);
    if (FileExists(*target) && dialogBox->ShowConfirm("文件名称已存在，是否覆盖？") != kAnswerYes) return;
    try {
        // Only the contents: the copy is there to be filled in, even if the installed file is read-only.
        WriteFileBytes(*target, ReadFileBytes(source));
    } catch (const std::exception& error) {
        return dialogBox->ShowInfo(String{"模板文件保存失败，原因："} + error.what());
    }
    dialogBox->ShowInfo("模板文件保存成功。" + *target);
}

}  // namespace kv
