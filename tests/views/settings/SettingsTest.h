#pragma once

#include "platform/forms/Dialogs.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Paths.h"
#include "tests/support/ViewTest.h"
#include "views/settings/f_Kelvora_QNV_JCXX_Main.h"

namespace kv {

inline constexpr char kLeaveQuestion[] = "ShowQuestion(当前设置已经变化，是否保存？)";
inline constexpr char kSavedNotice[] = "ShowMessageByCode(6)";

/// Gives the host two companies, A and B, and believable settings for A.
inline void FillSettings(ScriptedHost& host) {
    const auto store = [&host](const String& operation, const Ref<IDataSet>& data) {
        host.Answer(operation, data);
    };
    host.Nsrsbh = host.Accounts[0].Nsrsbh = "A";
    host.Accounts[1].Nsrsbh = "B";
    host.AppRootPath = StagedFile("");
    host.AppKinds = {{"01", "航信税控发票开票系统（金税盘版）"}, {"05", "百旺开票软件（税控盘版）"}};
    store("GetThirdpartyAppInfo", MakeDataSet({"KPXTLX", "XTLJ", "DLZH", "DLMM", "KL", "SKPMM"},
                                              {{"05", "C:\\kp.exe", " admin ", "pw", "kl", "skp"}}));
    host.Answer("GetTaxClassEnableState", true);
    store("GetBasicInfo", MakeDataSet({"SQRDZ", "KPRMC", "SQRMC", "FHR", "KHHJZH"},
                                      {{" 北京 010 ", "张三", "李四", nullptr, "工行 622"}}));
    store("GetBillTypeInfo", MakeDataSet({"FPLXDM", "FPLXMC", "DJKPXE"},
                                         {{0, " 增值税专用发票 ", 1000}, {2, "增值税普通发票", nullptr}}));
}

/// The basic-settings view on a host filled by `FillSettings`.
class SettingsTest : public ViewTest<TfrmJcxxMain> {
protected:
    SettingsTest() { FillSettings(host); }

    void StoreData(const String& operation, const Ref<IDataSet>& data) { host.Answer(operation, data); }
    void StoreSystem(const char* code) {
        StoreData("GetThirdpartyAppInfo", MakeDataSet({"KPXTLX", "XTLJ", "DLZH", "DLMM", "KL", "SKPMM"},
                                                      {{code, "C:\\kp.exe", " admin ", "pw", "kl", "skp"}}));
    }

    /// Clicks a tab, in the view that is opened first if need be, and lets the page settle.
    void ClickTab(TXPTillerLabel* tab) {
        if (!view->Showing()) {
            Open();
            host.TakeCalls();
        }
        Click(*tab);
        Pump();
    }

    /// As the host does it: the view hears of it afterwards.
    void SwitchCompany(int index) {
        host.Nsrsbh = host.Accounts[index].Nsrsbh;
        host.Nsrmc = host.Accounts[index].Nsrmc;
        view->RefreshCompany();
    }

    template <class Page>
    Page& Current() {
        return dynamic_cast<Page&>(*view->CurrentPage());
    }

    /// Whether this tab alone is highlighted, with the bar under it.
    bool IsHighlighted(const TXPTillerLabel* tab) {
        for (const TXPTillerLabel* each : view->Tabs())
            if ((each->Font().GetColor() == kHouseBlue) != (each == tab)) return false;
        return view->pnlUnLine->GetLeft() == tab->GetLeft() - 15 &&
               view->pnlUnLine->GetWidth() == tab->GetWidth() + 30;
    }

    TPrinterList printers{{"针式打印机", "激光打印机"}, 1};

private:
    ScopedValue<decltype(ListPrinters)> listPrinters_{ListPrinters, [this] { return printers; }};
};

inline TVirtualNode* NodeAt(TVirtualStringTree* list, int row) {
    TVirtualNode* node = list->GetFirst();
    while (row-- > 0) node = list->GetNext(node);
    return node;
}

/// Clicks a cell and types over its text. The editor stays open.
inline void TypeInCell(TVirtualStringTree* list, int row, int column, StringView text) {
    const TRect cell = list->GetDisplayRect(NodeAt(list, row), column);
    Click(*list, TPoint{cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2});
    PressKey(VK_HOME);
    PressKey(VK_END, {ssShift});
    PressKey(VK_DELETE);
    TypeText(text);
}

}  // namespace kv
