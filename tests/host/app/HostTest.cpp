#include <gmock/gmock.h>

#include "host/app/Host.h"
#include "host/business/SampleData.h"
#include "host/services/MessageForm.h"
#include "tests/support/Census.h"
#include "tests/support/Desktop.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Paths.h"

namespace kv::host {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Host : public DesktopTest {
protected:
    String StartFailure() {
        try {
            THost{options};
            return {};
        } catch (const Exception& error) {
            return error.Message();
        }
    }

    THostOptions options{
        ScratchDir() / L"자료" / testing::UnitTest::GetInstance()->current_test_info()->name(), StageDir()};
};

TEST_F(Host, UnloadsTheModuleAndCanLoadItAgain) {
    for (int round = 0; round < 2; ++round) {
        {
            const THost host{options};
            EXPECT_NE(GetModuleHandleW(L"QNVJCXX.dll"), nullptr);
        }
        EXPECT_EQ(GetModuleHandleW(L"QNVJCXX.dll"), nullptr);
        EXPECT_FALSE(OpenSharedMapping(false));
    }
}

/// Opens each view through its tab and works in it a little, switches company, and adds goods in the dialog
/// without saving them, as a user would in a short day.
void UseEveryView(THost& host) {
    ShowAndWait(host.MainForm());
    for (const char* view : {kGoodsView, kCustomersView, kSettingsView, kWebView}) {
        Click(Find(host.MainForm(), String{"tab"} + view));
        Pump();
        TabAndType(4, L"茶");
    }
    const TForm& settings = host.OpenView(kSettingsView);
    for (const char* tab : {"lbSsFlbm", "lbQdSet", "lbQyxx", "lbCYXX", "lbSmkpsz", "lbSoftSet"}) {
        Click(Find(settings, tab));
        Pump();
    }
    const bool trader = host.Business().Store->Nsrsbh() == kSampleTrader;
    host.SwitchCompany(trader ? kSampleRestaurant : kSampleTrader);
    const TForm& goods = host.OpenView(kGoodsView);
    Pump();
    const WhenModal edit{[](TForm& dialog) {
        Click(Find(dialog, "edtSPMC"));
        TabAndType(4, L"茶");
        PressKey(VK_ESCAPE);
    }};
    Click(Find(goods, "btnNewlyAdd"));
}

TEST_F(Host, LeavesNothingBehindWhenUnloadedWithItsViewsUsed) {
    BorrowControlCanvas();
    const TCensus before = TakeCensus();
    std::optional<TProcessUse> process;
    for (int round = 1; round <= 3; ++round) {
        {
            // The service keeps what it was asked, so each round has its own.
            const LoopbackServer server;
            OpenUrlCache(server.Address());
            options.WebUrl = server.Address() + "/vexa";
            options.ScanUrl = server.Address() + "/smkp";
            THost host{options};
            host.Messages().OnWaiting = [](TMessageForm& box) { box.ModalResult = kAnswerNo; };
            UseEveryView(host);
        }
        EXPECT_EQ(GetModuleHandleW(L"QNVJCXX.dll"), nullptr) << "after round " << round;
        EXPECT_EQ(TakeCensus(), before) << "after round " << round;
        if (!process)
            process = TakeProcessUse();
        else
            EXPECT_EQ(TakeProcessUseBackAt(*process), process) << "after round " << round;
    }
}

TEST_F(Host, NamesTheFileThatKeepsItFromStarting) {
    options.RootFolder = ScratchDir();
    EXPECT_THAT(StartFailure(), AllOf(HasSubstr("QNVJCXX.dll"), HasSubstr("不存在")));
    std::filesystem::resize_file(options.DataFolder / TStore::kDatabaseName, 5000);
    EXPECT_THAT(StartFailure(), AllOf(HasSubstr(TStore::kDatabaseName), HasSubstr("损坏")));
}

TEST_F(Host, SwitchesCompanyFromTheKeyboardAndStartsWithItNextTime) {
    String name;
    {
        THost host{options};
        ShowAndWait(host.MainForm());
        host.MainForm().btnCompany->SetFocus();
        // The menu has a loop of its own, so its keys must be waiting when it opens.
        for (const WPARAM key : {VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN})
            host.MainForm().btnCompany->Post(WM_KEYDOWN, key);
        WaitUntil([&] { return host.Business().Store->Nsrsbh() == kSampleRestaurant; });
        name = host.MainForm().btnCompany->GetCaption();
    }
    EXPECT_THAT(name, HasSubstr("餐饮"));
    EXPECT_EQ(THost{options}.MainForm().btnCompany->GetCaption(), name);
}

TEST_F(Host, OpensTheWebInvoicingPageOfTheCurrentCompany) {
    const LoopbackServer server;
    options.WebUrl = server.Address() + "/vexa";
    THost host{options};
    ShowAndWait(host.OpenView(kWebView));
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    EXPECT_THAT(server.Requests().front(),
                AllOf(testing::StartsWith("/vexa?nsrmc=%E5%8C%97%E4%BA%AC"),
                      HasSubstr("&nsrsbh=" + String{kSampleTrader}), HasSubstr("&kpjmc=%E6%80%BB%E9%83%A8")));
}

TEST(Options, AreReadFromTheArgumentsOrExplained) {
    const THostOptions given = ParseOptions(
        std::array{L"--data", L"C:\\자료", L"/debug", L"--web-url", L"http://a", L"--scan-url", L"b"});
    EXPECT_TRUE(given.DataFolder == L"C:\\자료" && given.Debug);
    EXPECT_EQ(given.WebUrl + given.ScanUrl, "http://ab");
    const THostOptions plain = ParseOptions({});
    EXPECT_TRUE(plain.DataFolder.is_absolute() && !plain.Debug);
    EXPECT_EQ(plain.WebUrl + plain.ScanUrl, "");
    EXPECT_THROW(ParseOptions(std::array{L"--data"}), Exception);
    EXPECT_THROW(ParseOptions(std::array{L"--date", L"x"}), Exception);
}

}  // namespace
}  // namespace kv::host
