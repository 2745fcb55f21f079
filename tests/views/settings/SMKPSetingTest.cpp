/*
 * Runs the web page behind the hidden tab against a local web service and checks the address it
 * requests. A test selects the page, takes the request from the server, then changes the company
 * or the base address and looks at what is requested next, or at the address that stays in the
 * browser.
 */
#include "tests/views/settings/SettingsTest.h"
#include "tests/views/web/WebService.h"
#include "views/web/f_Kelvora_QNV_JCXX_SMKPSZ.h"

namespace kv {
namespace {

/// The page behind the hidden tab, with the web service on the loopback address.
class ScanCodePage : public SettingsTest {
protected:
    // Set before any tab is clicked, since the view hands this address to the page at the click.
    ScanCodePage() { view->SmkpUrl = server.Address() + "/smkp"; }

    /// Nothing shows the tab, so only a program can click it.
    void SelectPage() {
        // Only the first selection opens the view and drops the calls of opening. Later ones keep
        // what was recorded, so a test can look back over several clicks.
        if (!view->Showing()) {
            Open();
            host.TakeCalls();
        }
        view->lbSmkpsz->Click();
        Pump();
    }
    TfrmSMKPSeting& Page() { return Current<TfrmSMKPSeting>(); }

    WebService server;
};

TEST_F(ScanCodePage, ShowsTheServicesSettingsForTheCompanysMachine) {
    SelectPage();
    EXPECT_EQ(server.NextRequest(), "/smkp?nsrsbh=A&kpjh=0&source=qdwn");
    EXPECT_TRUE(IsHighlighted(view->lbSmkpsz));
    EXPECT_CALLS("Log.Debug(URL：" + server.Address() + "/smkp?nsrsbh=A&kpjh=0&source=qdwn)");
}

TEST_F(ScanCodePage, LoadsOncePerCompanyAndNeverAsksToSave) {
    SelectPage();
    server.NextRequest();
    host.TakeCalls();
    // Leaving the page, returning to it and clicking its tab again must neither load it a second
    // time nor ask to save.
    ClickTab(view->lbQdSet);
    SelectPage();
    SelectPage();
    const auto calls = host.TakeCalls();
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::HasSubstr("URL："))));
    EXPECT_THAT(calls, testing::Not(testing::Contains(kLeaveQuestion)));

    SwitchCompany(1);
    EXPECT_EQ(server.NextRequest(), "/smkp?nsrsbh=B&kpjh=1&source=qdwn");
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ScanCodePage, TakesTheBaseAddressAtEachClick) {
    SelectPage();
    server.NextRequest();
    ClickTab(view->lbQyxx);
    view->SmkpUrl = server.Address() + "/other";
    SelectPage();
    // The click passes on the new base address but requests nothing, as the page is already loaded
    // for A. The next request is the one for B, under /other.
    EXPECT_EQ(Page().FBaseUrl, view->SmkpUrl);
    SwitchCompany(1);
    EXPECT_EQ(server.NextRequest(), "/other?nsrsbh=B&kpjh=1&source=qdwn");
}

TEST_F(ScanCodePage, BeginsWithTheQueryWithoutABaseAddress) {
    view->SmkpUrl.clear();
    SelectPage();
    EXPECT_EQ(Page().EmbeddedWBMain->LocationUrl(), "?nsrsbh=A&kpjh=0&source=qdwn");
}

TEST_F(ScanCodePage, TellsOfACompanyWithoutAnAccountAndKeepsWhatItShows) {
    SelectPage();
    server.NextRequest();
    host.Accounts.erase(host.Accounts.begin() + 1);
    SwitchCompany(0);
    // Set by hand, because SwitchCompany(1) would read the account that was just erased. No
    // address can be built for B, so the browser stays at A's.
    host.Nsrsbh = "B";
    view->RefreshCompany();
    EXPECT_THAT(host.TakeCalls(), testing::Contains("ShowInfo(纳税人信息异常。)"));
    EXPECT_EQ(Page().EmbeddedWBMain->LocationUrl(), server.Address() + "/smkp?nsrsbh=A&kpjh=0&source=qdwn");
}

}  // namespace
}  // namespace kv
