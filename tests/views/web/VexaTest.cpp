/*
 * Follows the web invoicing page from the address it builds to the request that reaches a server
 * on the loopback address. The address functions are tested alone first. The page tests then
 * change the current company in a scripted host, show or refresh the view, and compare the
 * server's requests and the host's recorded calls with what is expected. Reading a request or the
 * call list uses it up, so the order of reads within a test matters. The later tests cover what
 * the embedded browser and the system's browser are given.
 */
#include "views/web/f_kelvora_QNV_JCXX_VEXA.h"

#include <regex>

#include <mshtmhst.h>

#include "framework/common/Kelvora_Utils_Net.h"
#include "platform/forms/Dialogs.h"
#include "tests/support/ViewTest.h"
#include "tests/views/web/WebService.h"
#include "views/web/WebAddresses.h"

namespace kv {
namespace {

// A recorded host call is its name with the argument in brackets. The tests compare the whole
// string, so a reworded message has to be changed here too.
constexpr char kNoTaxpayer[] = "ShowInfo(软件没有找到纳税人信息，此功能不可使用。)";
constexpr char kNoAccount[] = "ShowInfo(纳税人信息异常。)";
constexpr char kNoPointName[] =
    "ShowInfo(纳税人信息网点名称为空，请前往“基础设置”- “企业信息维护” 进行设置。)";
/// What follows the names in every address.
constexpr char kGuidPattern[] = "\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}";

// The character 甲 is the three bytes E7 94 B2 in UTF-8, and each byte gets its own escape. A space
// turns into a plus, so a real plus has to become %2B to stay distinct.
TEST(WebAddress, EncodesUtf8ByteByByte) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"AZaz09!$'()*-._@", "AZaz09!$'()*-._@"},
        {"a b", "a+b"},
        {"&=?/%+#~", "%26%3D%3F%2F%25%2B%23%7E"},
        {"\xE7\x94\xB2", "%E7%94%B2"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(UrlEncode(text), encoded) << text;
}

TEST(WebAddress, SendsTheNamesAsUtf8AndTheRestAsItIs) {
    const TVexaQuery query{"甲 公司", "91110000000000001A", " 总店 ", "0", "0A-1B-2C-3D-4E-5F", "{G}"};
    // The blanks around the point name arrive as a plus at either end, so the name is sent
    // untrimmed.
    EXPECT_EQ(VexaAddress("http://h/p", query),
              "http://h/p?nsrmc=%E7%94%B2+%E5%85%AC%E5%8F%B8&nsrsbh=91110000000000001A"
              "&kpjmc=+%E6%80%BB%E5%BA%97+&kpjh=0&mac=0A-1B-2C-3D-4E-5F&guid={G}");
    EXPECT_EQ(SmkpAddress("", "A B", "1&2"), "?nsrsbh=A B&kpjh=1&2&source=qdwn");
}

// The case of the scheme does not matter, but the whole scheme must match: "httpx" begins with
// "http" and is still refused.
TEST(WebAddress, LetsOnlyHttpAndHttpsOut) {
    for (const auto& [url, allowed] :
         std::vector<std::pair<const char*, bool>>{{"https://example.com/d", true},
                                                   {"HTTP://example.com", true},
                                                   {"file:///c:/x.exe", false},
                                                   {"c:\\x.exe", false},
                                                   {"", false},
                                                   {"httpx://a", false}})
        EXPECT_EQ(IsWebAddress(url), allowed) << url;
}

/// The page on a host whose company A has an account, and a web service on the loopback address.
class VexaPage : public ViewTest<TfrmVexa> {
protected:
    VexaPage() {
        host.Nsrsbh = host.Accounts[0].Nsrsbh = "A";
        host.Accounts[1].Nsrsbh = "B";
        // The server is a member of this class and does not exist while the base is being built,
        // so the view gets its address here, before a test opens it.
        view->Url = server.Address() + "/vexa";
    }

    // Stops at "&guid=" because the GUID differs from load to load; the tests compare this as a
    // prefix.
    String Query(const TScriptedAccount& account) {
        return "/vexa?nsrmc=" + UrlEncode(WideToUtf8(ToWide(account.Nsrmc))) + "&nsrsbh=" + account.Nsrsbh +
               "&kpjmc=" + UrlEncode(WideToUtf8(ToWide(account.KPJMC))) + "&kpjh=" + account.KPJH +
               "&mac=" + GetLocalMAC() + "&guid=";
    }
    void ShowAgain() {
        view->Hide();
        view->Show();
        Pump();
    }
    /// Ignores the log.
    TStringDynArray Messages() {
        // Taking the calls empties the host's list, so a second call answers just what was
        // recorded since the first.
        auto calls = host.TakeCalls();
        std::erase_if(calls, [](const String& call) { return call.starts_with("Log."); });
        return calls;
    }

    WebService server;
};

TEST_F(VexaPage, AsksTheServiceForTheCompanysPageWithItsNameInUtf8) {
    host.Accounts[0].KPJMC = " 总店 ";
    Open();
    const String request = server.NextRequest();
    ASSERT_THAT(request, testing::StartsWith(Query(host.Accounts[0])));
    // Query encodes with UrlEncode itself, so this pins the bytes independently: 12 characters up
    // to the equals sign, then five escapes of three characters make 27.
    EXPECT_EQ(Query(host.Accounts[0]).substr(0, 27), "/vexa?nsrmc=%E7%94%B2%E5%85");
    const String navigated = view->EmbeddedWBMain->LocationUrl();
    const String guid = navigated.substr(server.Address().size() + Query(host.Accounts[0]).size());
    EXPECT_TRUE(std::regex_match(guid, std::regex{kGuidPattern})) << guid;
    // On its way, the system's HTTP layer escapes the braces of the GUID, and only those.
    String sent = navigated.substr(server.Address().size());
    sent.replace(sent.find('{'), 1, "%7B");
    sent.replace(sent.find('}'), 1, "%7D");
    EXPECT_EQ(request, sent);
    EXPECT_THAT(host.TakeCalls(),
                testing::Contains("Log.Debug(" + view->EmbeddedWBMain->LocationUrl() + ")"));
}

TEST_F(VexaPage, LoadsOnceAndAgainForAnotherCompanyWithAFreshGuid) {
    Open();
    // Neither the repeated show nor the refresh below may load, as the company is still A. A load
    // there would be the next request read, and it would not start with B's query.
    const String first = server.NextRequest();
    ShowAgain();
    view->RefreshCompany();
    host.Nsrsbh = "B";
    view->RefreshCompany();
    const String second = server.NextRequest();
    EXPECT_THAT(second, testing::StartsWith(Query(host.Accounts[1])));
    // The addresses differ by company anyway, so just the tails from the GUID on are compared.
    EXPECT_NE(first.substr(first.find("&guid=")), second.substr(second.find("&guid=")));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(VexaPage, TellsWhyItCannotShowThePageAndTriesAgainAtTheNextShow) {
    host.Nsrsbh.clear();
    Open();
    EXPECT_THAT(Messages(), testing::ElementsAre(kNoTaxpayer));
    host.Nsrsbh = "C";
    view->RefreshCompany();
    EXPECT_THAT(Messages(), testing::ElementsAre(kNoAccount));
    // A name of blanks alone counts as empty.
    host.Accounts[1].KPJMC = "  ";
    host.Nsrsbh = "B";
    view->RefreshCompany();
    EXPECT_THAT(Messages(), testing::ElementsAre(kNoPointName));
    EXPECT_TRUE(view->EmbeddedWBMain->LocationUrl().empty());

    host.Nsrsbh = "A";
    ShowAgain();
    EXPECT_THAT(server.NextRequest(), testing::StartsWith(Query(host.Accounts[0])));
}

TEST_F(VexaPage, LoadsAgainForACompanyWhoseAccountCouldNotBeRead) {
    Open();
    // Uses up A's request; otherwise the last read of this test would return it instead of B's.
    server.NextRequest();
    host.Nsrsbh = "B";
    // The second round fails only if the view asks for B's account again, so a failed read must
    // not mark B as loaded. With that mark, one error would be reported instead of two.
    for (const TFailureKind kind : {fkBusiness, fkPlain}) {
        host.Fail("GetAccountByNsrsbh", kind);
        Application().Guard([this] { view->RefreshCompany(); });
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(kBusinessFailure, kPlainFailure));
    view->RefreshCompany();
    EXPECT_THAT(server.NextRequest(), testing::StartsWith(Query(host.Accounts[1])));
}

TEST_F(VexaPage, KeepsThePreviousPageForACompanyWithoutAnAccount) {
    Open();
    server.NextRequest();
    const String shown = view->EmbeddedWBMain->LocationUrl();
    host.Nsrsbh = "C";
    view->RefreshCompany();
    EXPECT_THAT(Messages(), testing::ElementsAre(kNoAccount));
    EXPECT_EQ(view->EmbeddedWBMain->LocationUrl(), shown);
}

TEST_F(VexaPage, HandsItsPagesTheManagerThroughTheBrowser) {
    Open();
    // Takes the browser's own route: MSHTML asks its client site for the UI handler, and the
    // handler for the object that scripts see as window.external.
    const auto object = InterfaceCast<IOleObject>(view->EmbeddedWBMain->Browser());
    Ref<IOleClientSite> site;
    ASSERT_EQ(object->GetClientSite(site.Out()), S_OK);
    const auto handler = InterfaceCast<IDocHostUIHandler>(site);
    Ref<IDispatch> external;
    ASSERT_EQ(handler->GetExternal(external.Out()), S_OK);
    EXPECT_EQ(external.Get(), static_cast<IDispatch*>(view->GetExternalManager()));
    EXPECT_THAT(host.TakeCalls(), testing::Contains("Log.Debug(EmbeddedWBMainGetExternal)"));

    DOCHOSTUIINFO info{};
    info.cbSize = sizeof info;
    ASSERT_EQ(handler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.dwFlags, DWORD{DOCHOSTUIFLAG_DIALOG | DOCHOSTUIFLAG_DISABLE_HELP_MENU |
                                  DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME});
    // S_OK tells MSHTML that the host has dealt with the menu, so the browser's own does not
    // appear.
    EXPECT_EQ(handler->ShowContextMenu(0, nullptr, nullptr, nullptr), S_OK) << "no menu";

    // The page's names reach the view's items.
    LPOLESTR name[] = {const_cast<LPOLESTR>(L"Container")};
    DISPID id = 0;
    EXPECT_EQ(external->GetIDsOfNames(IID_NULL, name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 33);
}

TEST_F(VexaPage, OpensTheDownloadPageInTheSystemsBrowser) {
    std::vector<std::pair<String, String>> opened;
    // Stands in for the shell while the test runs, so no real browser starts; it must be in place
    // before the click.
    const ScopedValue seam{ShellOpen, [&](const String& file, const String& parameters) {
                               opened.emplace_back(file, parameters);
                               return true;
                           }};
    Open();
    Click(*view->XPTillerLabel3);
    EXPECT_THAT(opened, testing::ElementsAre(std::pair<String, String>{"Explorer.exe", KV_DOWNLOAD_URL}));
    EXPECT_TRUE(view->XPTillerPanel1->GetVisible());
}

TEST(VexaInvoke, TellsTheHostWhetherTheServiceIsBound) {
    ScriptedHost host;
    const auto invoke = Make<TVexaInvoke>();
    // A span does not own its elements, so this array has to outlive the table of cases below.
    const TVariant pointName[] = {String{"网点"}};
    for (const auto& [method, args] : std::vector<std::pair<const char*, std::span<const TVariant>>>{
             {"Bound", {}}, {"DisBound", {}}, {"updateWdmc", pointName}})
        EXPECT_EQ(VariantToString(InvokeMethod(*invoke, method, args)), "") << method;
    // The call to updateWdmc succeeds with an empty answer and leaves no trace at the host.
    EXPECT_THAT(host.TakeCalls(), testing::ElementsAre("SetBindVexa(True)", "SetBindVexa(False)"));
}

}  // namespace
}  // namespace kv
