#pragma once

#include "controls/buttons/XPTillerCheckBox.h"
#include "platform/forms/Dialogs.h"
#include "platform/tree/VirtualStringTree.h"
#include "resources/layouts/LayoutKit.h"

namespace kv {

/// What the goods list and the customer list have in common: a title over a white sheet, which holds a tool
/// bar and the list. A layout calls the five steps in their order, which is the tab order.
struct TCatalogueLayout {
    TPanel* pnlTop = nullptr;
    TXPTillerLabel* lblCaption = nullptr;
    // The margins around the sheet.
    TXPTillerLabel* lblLeft = nullptr;
    TXPTillerLabel* lblRight = nullptr;
    TXPTillerLabel* lblBottom = nullptr;
    TOrdoPanel* pnlGoodsInfo = nullptr;

    TPanel* pnlToolBar = nullptr;
    TModalSpeedButton* btnNewlyAdd = nullptr;
    TModalSpeedButton* btnModify = nullptr;
    TModalSpeedButton* btnDelete = nullptr;
    TModalSpeedButton* btnImport = nullptr;
    /// Takes the focus for the link on it, which has no window.
    TOrdoPanel* pnlDownLoadTemplet = nullptr;
    TXPTillerLabel* lblDownLoadTemplet = nullptr;

    TPanel* pnlRightFuncArea = nullptr;
    TPanel* pnlExport = nullptr;
    TPanel* pnlSearchArea = nullptr;
    TModalSpeedButton* btnSearch = nullptr;
    TModalSpeedButton* btnQuery = nullptr;

    TXPTillerCheckBox* chkSelectAll = nullptr;
    TSaveDialog* dlgSave = nullptr;

    // The controls that each view has under a name of its own.
    TModalSpeedButton* ExportButton = nullptr;
    TXPTilerEditEx* SearchBox = nullptr;
    TVirtualStringTree* List = nullptr;

protected:
    struct TToolButton {
        LayoutKit::ButtonName Name;
        const char* Caption;
    };

    /// Answers the kit for the sheet.
    LayoutKit BuildSheet(TForm& form, const String& name, const String& caption, const String& title);
    /// `actions` stand between 删除 and 导入.
    void BuildTools(const LayoutKit& sheet, std::initializer_list<TToolButton> actions);
    /// The area at the right end of the tool bar, with the export button in it.
    void BuildRightArea(const LayoutKit& sheet, int width, LayoutKit::ButtonName exportButton);
    void BuildSearch(const LayoutKit& sheet, const String& caption, Named<TXPTilerEditEx> edit, int width);
    void BuildList(const LayoutKit& sheet, Named<TVirtualStringTree> list);
};

}  // namespace kv
