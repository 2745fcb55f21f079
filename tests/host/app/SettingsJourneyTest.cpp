// The basic-settings view in the real host on a real database: every page changed and saved, the host started
// again, and every change found where it was made.

#include <gmock/gmock.h>

#include <fstream>

#include "host/app/Host.h"
#include "host/business/SampleData.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/Scope.h"
#include "platform/tree/VirtualStringTree.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"

#include <winspool.h>

namespace kv::host {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the user types as the three secrets of the invoicing system.
constexpr char kLoginPassword[] = "登录pw-7391";
constexpr char kPassPhrase[] = "口令kl-4826";
constexpr char kDiskPassword[] = "税控skp-5517";

/// Gives the system a printer that prints to a file, as an installer would.
bool AddSystemPrinter(const wchar_t* name) {
    wchar_t driverName[] = L"Kelvora PostScript";
    wchar_t driverFile[] = L"wineps.drv";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = driverName;
    driver.pDriverPath = driver.pDataFile = driver.pConfigFile = driverFile;
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES)) {
        ADD_FAILURE() << "AddPrinterDriverEx: " << GetLastError();
        return false;
    }
    std::wstring printerName{name};
    wchar_t port[] = L"FILE:";
    wchar_t processor[] = L"winprint";
    wchar_t dataType[] = L"RAW";
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = printerName.data();
    printer.pPortName = port;
    printer.pDriverName = driverName;
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!added) ADD_FAILURE() << "AddPrinter: " << GetLastError();
    return added && ClosePrinter(added);
}

class SettingsJourney : public DesktopTest {
protected:
    SettingsJourney() { std::filesystem::remove_all(options_.DataFolder); }
    ~SettingsJourney() override { host_.reset(); }

    /// Starts the host, which remembers the company, and opens the view on its first page.
    TForm& Start() {
        host_.emplace(options_);
        host_->Messages().OnWaiting = [this](TMessageForm& box) {
            boxes_.push_back(box.Text);
            box.ModalResult = kAnswerYes;
        };
        ShowAndWait(host_->MainForm());
        if (host_->Business().Store->Nsrsbh() != kSampleRestaurant) host_->SwitchCompany(kSampleRestaurant);
        view_ = &host_->OpenView(kSettingsView);
        Pump();
        WaitUntil([this] { return view_->GetVisible() && view_->FindChildControl("btnSave"); });
        Pump();
        return *view_;
    }
    void Stop() {
        host_.reset();
        view_ = nullptr;
    }

    template <class T = TControl>
    T& Control(StringView name) const {
        return Find<T>(*view_, name);
    }
    bool Checked(const char* name) { return Control<TButtonControl>(name).GetChecked(); }
    TVirtualStringTree& List() { return Control<TVirtualStringTree>("VST_BillTypeInfo"); }
    TVirtualNode* Row(int index) {
        TVirtualNode* node = List().GetFirst();
        while (index-- > 0) node = List().GetNext(node);
        return node;
    }

    void OpenTab(const char* tab) {
        Click(Control(tab));
        Pump();
    }
    /// Types over a cell and leaves its editor open, for the save to finish.
    void RetypeCell(int row, int column, StringView text) {
        const TRect cell = List().GetDisplayRect(Row(row), column);
        Click(List(), TPoint{cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2});
        PressKey(VK_HOME);
        PressKey(VK_END, {ssShift});
        PressKey(VK_DELETE);
        TypeText(text);
    }
    /// The boxes that the click on 保存 brought up.
    TStringDynArray Save() {
        boxes_.clear();
        Click(Control("btnSave"));
        Pump();
        return std::exchange(boxes_, {});
    }

    /// Every file of the data folder, byte for byte.
    String DataFiles() const {
        String all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.DataFolder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file{entry.path(), std::ios::binary};
            all.append(std::istreambuf_iterator<char>{file}, {});
        }
        return all;
    }

private:
    std::optional<THost> host_;
    TForm* view_ = nullptr;

protected:
    /// The texts of the message boxes, each answered with yes.
    TStringDynArray boxes_;
    THostOptions options_{ScratchDir() / "settings-journey", StageDir()};
    /// Until a test lets go of it, the machine has two printers.
    std::optional<ScopedValue<decltype(ListPrinters)>> printers_{
        std::in_place, ListPrinters, [] {
            return TPrinterList{{"针式打印机", "激光打印机"}, 1};
        }};

private:
    ScopedValue<decltype(ChooseFile)> chooseFile_{
        ChooseFile, [](const TOpenDialog&) { return std::optional<String>{"C:\\开票软件\\kp.exe"}; }};
};

TEST_F(SettingsJourney, KeepsEveryPageOverARestartAndNoSecretInTheClear) {
    Start();
    Click(Control("btnSelect"));
    Retype(Control("edtUsername"), "操作员");
    Retype(Control("edtPassword"), kLoginPassword);
    Retype(Control("edtCerPassword"), kPassPhrase);
    Retype(Control("edtSkpPassword"), kDiskPassword);
    Click(Control("chkEnableTaxClass"));
    EXPECT_THAT(Save(), ElementsAre("保存成功。"));

    OpenTab("lbQdSet");
    Click(Control("rbPrintSaleReport"));
    Control<TWinControl>("cbbPrinterList").SetFocus();
    PressKey(VK_HOME);
    Retype(Control("edtUpDownOffset"), "-7");
    Retype(Control("edtLeftRightOffset"), "250");
    EXPECT_THAT(Save(), ElementsAre("清单打印设置保存成功。"));

    OpenTab("lbQyxx");
    RetypeCell(1, 2, "二楼开票点");
    EXPECT_THAT(Save(), ElementsAre("保存成功。"));

    OpenTab("lbCYXX");
    Retype(Control("XPTEdt_SKR"), "李四");
    Retype(Control("XPTEdt_FHR"), " 王五 ");
    RetypeCell(0, 1, "12345.678");
    EXPECT_THAT(Save(), ElementsAre("保存成功。"));
    Stop();

    Start();
    EXPECT_EQ(Control("edtPath").GetText(), "C:\\开票软件\\kp.exe");
    EXPECT_EQ(Control("edtUsername").GetText(), "操作员");
    EXPECT_EQ(Control("edtPassword").GetText(), kLoginPassword);
    EXPECT_EQ(Control("edtCerPassword").GetText(), kPassPhrase);
    EXPECT_EQ(Control("edtSkpPassword").GetText(), kDiskPassword);
    EXPECT_FALSE(Checked("chkEnableTaxClass"));

    OpenTab("lbQdSet");
    EXPECT_TRUE(Checked("rbPrintSaleReport"));
    EXPECT_EQ(Control("cbbPrinterList").GetText(), "针式打印机");
    EXPECT_EQ(Control("edtUpDownOffset").GetText(), "-7");
    EXPECT_EQ(Control("edtLeftRightOffset").GetText(), "100");

    OpenTab("lbQyxx");
    EXPECT_EQ(List().CellText(Row(1), 2), "二楼开票点");
    EXPECT_EQ(List().CellText(Row(0), 2), "总部开票点");

    OpenTab("lbCYXX");
    EXPECT_EQ(Control("XPTEdt_SKR").GetText(), "李四");
    EXPECT_EQ(Control("XPTEdt_FHR").GetText(), "王五");
    EXPECT_EQ(List().CellText(Row(0), 1), "12345.68");
    OpenTab("lbSoftSet");
    // Each page found what it had saved, so none of them asked on the way.
    EXPECT_THAT(std::exchange(boxes_, {}), IsEmpty());
    Stop();

    const String files = DataFiles();
    for (const String secret : {kLoginPassword, kPassPhrase, kDiskPassword}) {
        const WideString wide = ToWide(secret);
        for (const std::string& form :
             {secret, ToUtf8(secret),
              std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size())})
            EXPECT_EQ(files.find(form), String::npos) << secret;
    }
    // What is no secret is found there.
    EXPECT_THAT(files, AnyOf(HasSubstr("二楼开票点"), HasSubstr(ToUtf8("二楼开票点"))));
}

TEST_F(SettingsJourney, SavesThePrintSettingsOnlyOnceTheSystemHasAPrinter) {
    printers_.reset();
    Start();
    OpenTab("lbQdSet");
    Retype(Control("edtUpDownOffset"), "3");
    Retype(Control("edtLeftRightOffset"), "4");
    EXPECT_THAT(Save(), ElementsAre("没有找到打印机，请先安装打印机。"));
    Stop();

    ASSERT_TRUE(AddSystemPrinter(L"财务室打印机"));
    Start();
    OpenTab("lbQdSet");
    EXPECT_EQ(Control("cbbPrinterList").GetText(), "财务室打印机");
    Retype(Control("edtUpDownOffset"), "3");
    Retype(Control("edtLeftRightOffset"), "4");
    EXPECT_THAT(Save(), ElementsAre("清单打印设置保存成功。"));
    Stop();

    Start();
    OpenTab("lbQdSet");
    EXPECT_EQ(Control("edtUpDownOffset").GetText() + Control("edtLeftRightOffset").GetText(), "34");
}

TEST_F(SettingsJourney, SetsUpPrintingWithoutTheReportLibrary) {
    const std::filesystem::path root = ScratchDir() / "without-report";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Bin" / "View");
    std::filesystem::copy_file(StageDir() / "Bin" / "View" / "QNVJCXX.dll",
                               root / "Bin" / "View" / "QNVJCXX.dll");
    std::filesystem::copy(StageDir() / "Res", root / "Res", std::filesystem::copy_options::recursive);
    options_.RootFolder = root;

    Start();
    OpenTab("lbQdSet");
    EXPECT_THAT(std::exchange(boxes_, {}), ElementsAre(HasSubstr("Unable to Load DLL")));
    {
        const WhenModal preview{[](TForm& window) { EXPECT_EQ(window.GetCaption(), "清单模板全屏预览"); }};
        Click(Control("btnShowFullScreen"));
    }
    EXPECT_THAT(std::exchange(boxes_, {}), ElementsAre(HasSubstr("Unable to Load DLL")));
    Retype(Control("edtUpDownOffset"), "3");
    Retype(Control("edtLeftRightOffset"), "4");
    EXPECT_THAT(Save(), ElementsAre("清单打印设置保存成功。"));
}

}  // namespace
}  // namespace kv::host
