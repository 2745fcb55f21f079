// The tour: the real host with the real module, on a data folder of its own that starts with the sample data.
// It opens every view, page and dialog that the module registers, and saves a picture of each in the folder
// that the command line names. What the module does not have is passed over.

#include "host/app/Host.h"
#include "platform/rtl/Files.h"
#include "platform/tree/VirtualStringTree.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// Where the pictures go.
String TourFolder = ".";

namespace {

/// The size of the host's window when the user has made it larger.
constexpr TPoint kLargeWindow{1400, 860};
/// Room for the drop shadow around a dialog.
constexpr int kShadowMargin = 12;

/// A control whose click opens a dialog, and what the view needs before that.
struct TDialogStop {
    const char* View;
    const char* Control;
    const char* Picture;
    /// The first row of this list is ticked first.
    const char* List = nullptr;
};

constexpr TDialogStop kDialogStops[] = {
    {kGoodsView, "btnNewlyAdd", "goods-add"},
    {kGoodsView, "btnModify", "goods-modify", "vstGoodsInfo"},
    {kGoodsView, "btnQuery", "goods-query"},
    {kGoodsView, "btnBatchAssignCode", "goods-batch-code", "vstGoodsInfo"},
    {kGoodsView, "btnAutoAssignCode", "goods-intelligent-code", "vstGoodsInfo"},
    {kCustomersView, "btnNewlyAdd", "customers-add"},
    {kCustomersView, "btnModify", "customers-modify", "vstCustomerInfo"},
};

/// The column of the intelligent coding list that offers the manual choice, and the state that does.
constexpr int kMatchStateColumn = 5;
constexpr char kManualState[] = "手动获取";

/// The tabs of the basic-settings view, each with the name of its picture.
constexpr std::pair<const char*, const char*> kSettingsTabs[] = {
    {"lbSoftSet", "settings-system"}, {"lbSsFlbm", "settings-tax-classes"},
    {"lbQdSet", "settings-print"},    {"lbQyxx", "settings-enterprise"},
    {"lbCYXX", "settings-invoice"},   {"lbSmkpsz", "settings-scan-code"},
};

class Tour : public DesktopTest {
protected:
    Tour() {
        std::filesystem::remove_all(options_.DataFolder);
        host_.emplace(options_);
        // A question or a notice that a stop brings up is pictured, and then answered with no.
        ShowAndWait(host_->MainForm());
    }
    ~Tour() override { host_.reset(); }

    bool Has(const char* view) const { return host_->Factory().IsRegistered(view); }

    TForm& Open(const char* view) {
        TForm& form = host_->OpenView(view);
        Pump();
        WaitUntil([&] { return form.GetVisible() && !host_->ProgressBar().Window(); });
        Pump();
        return form;
    }

    void Picture(TControl& control, const String& name, int margin = 0) {
        SaveScreenshot(control, JoinPath(TourFolder, name + ".png"), margin);
    }

    /// Clicks the control and pictures the dialog that comes up, which is then cancelled.
    void PictureDialog(TForm& view, const TDialogStop& stop) {
        auto* control = view.FindChildControl(stop.Control);
        if (!control || !control->GetVisible()) return;
        if (stop.List) TickFirstRow(view, stop.List);
        const WhenModal picture{[&](TForm& dialog) { Picture(dialog, stop.Picture, kShadowMargin); }};
        Click(*control);
    }

    void TickFirstRow(TForm& view, const char* list) {
        if (auto* tree = dynamic_cast<TVirtualStringTree*>(view.FindChildControl(list)))
            if (TVirtualNode* first = tree->GetFirst()) tree->SetSelected(first, true);
        Pump();
    }

    THost& Host() { return *host_; }

private:
    THostOptions options_{ScratchDir() / L"data", StageDir()};
    std::optional<THost> host_;
};

TEST_F(Tour, Views) {
    for (const char* view : {kGoodsView, kCustomersView, kSettingsView, kWebView})
        if (Has(view)) {
            Open(view);
            Picture(Host().MainForm(), view);
        }
}

TEST_F(Tour, SettingsPagesAtTwoSizes) {
    if (!Has(kSettingsView)) return;
    TForm& view = Open(kSettingsView);
    for (const char* size : {"", "-large"}) {
        if (*size) {
            Host().MainForm().SetBounds(0, 0, kLargeWindow.X, kLargeWindow.Y);
            Pump();
        }
        for (const auto& [tab, name] : kSettingsTabs) {
            auto* label = view.FindChildControl(tab);
            if (!label || !label->GetVisible()) continue;
            Click(*label);
            Pump();
            Picture(Host().MainForm(), String{name} + size);
        }
    }
}

TEST_F(Tour, FullScreenPreview) {
    if (!Has(kSettingsView)) return;
    TForm& view = Open(kSettingsView);
    Click(Find(view, "lbQdSet"));
    Pump();
    auto* button = view.FindChildControl("btnShowFullScreen");
    if (!button) return;
    const WhenModal picture{[](TForm& window) {
        SaveWindowScreenshot(window, JoinPath(TourFolder, "settings-print-full-screen.png"));
    }};
    Click(*button);
}

TEST_F(Tour, Dialogs) {
    for (const TDialogStop& stop : kDialogStops)
        if (Has(stop.View)) PictureDialog(Open(stop.View), stop);
}

// With 百旺开票软件 the goods dialog shows the exemption type as well.
TEST_F(Tour, GoodsDialogsForBaiWang) {
    if (!Has(kGoodsView)) return;
    const auto companies = Host().Business().Store->Companies();
    const auto baiWang = std::ranges::find(companies, String{kAppTypeBaiWang}, &TCompany::AppType);
    if (baiWang == companies.end()) return;
    Host().SwitchCompany(baiWang->Nsrsbh);
    TForm& view = Open(kGoodsView);
    PictureDialog(view, {kGoodsView, "btnNewlyAdd", "goods-add-05"});
    PictureDialog(view, {kGoodsView, "btnModify", "goods-modify-05", "vstGoodsInfo"});
}

// The manual coding dialog opens only from a suggestion inside intelligent coding.
TEST_F(Tour, ManualCodingDialog) {
    if (!Has(kGoodsView)) return;
    TForm& view = Open(kGoodsView);
    auto* button = view.FindChildControl("btnAutoAssignCode");
    if (!button || !button->GetVisible()) return;
    const WhenModal coding{[&](TForm& form) {
        auto& list = Find<TVirtualStringTree>(form, "vstGoodsCodeInfo");
        const TStringDynArray states = ColumnTexts(list, kMatchStateColumn);
        const auto manual = std::ranges::find(states, kManualState) - states.begin();
        ASSERT_LT(manual, std::ssize(states)) << "The sample data have no goods to code by hand";
        const WhenModal picture{[&](TForm& dialog) { Picture(dialog, "goods-manual-code", kShadowMargin); }};
        ClickCell(list, static_cast<int>(manual), kMatchStateColumn);
    }};
    Click(*button);
}

}  // namespace
}  // namespace kv::host
