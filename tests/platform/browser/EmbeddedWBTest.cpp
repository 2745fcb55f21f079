#include "platform/browser/EmbeddedWB.h"

#include <mshtmhst.h>

#include "tests/support/Desktop.h"
#include "tests/support/LoopbackServer.h"

namespace kv {
namespace {

class EmbeddedWB : public FormTest {
protected:
    /// What the browser is told of its host, through the site that it was given.
    template <class I>
    Ref<I> SiteAs() {
        Ref<IOleClientSite> site;
        InterfaceCast<IOleObject>(browser.Browser())->GetClientSite(site.Out());
        return InterfaceCast<I>(site);
    }
    DWORD HostFlags() {
        DOCHOSTUIINFO info{};
        info.cbSize = sizeof info;
        EXPECT_EQ(SiteAs<IDocHostUIHandler>()->GetHostInfo(&info), S_OK);
        return info.dwFlags;
    }

    TEmbeddedWB& browser = Add<TEmbeddedWB>(Bounds(10, 10, 300, 200));
};

TEST_F(EmbeddedWB, TellsTheBrowserOfItsSwitches) {
    EXPECT_EQ(HostFlags(), DWORD{DOCHOSTUIFLAG_THEME});
    const auto handler = SiteAs<IDocHostUIHandler>();
    EXPECT_EQ(handler->ShowContextMenu(0, nullptr, nullptr, nullptr), S_FALSE) << "the browser's own menu";
    const struct {
        bool TBrowserOptions::*Switch;
        bool Value;
        DWORD Flag;
    } cases[] = {
        {&TBrowserOptions::DisableTextSelection, true, DOCHOSTUIFLAG_DIALOG},
        {&TBrowserOptions::DisableHelpMenu, true, DOCHOSTUIFLAG_DISABLE_HELP_MENU},
        {&TBrowserOptions::No3DBorder, true, DOCHOSTUIFLAG_NO3DBORDER},
        {&TBrowserOptions::EnableThemes, false, DOCHOSTUIFLAG_NOTHEME},
    };
    for (const auto& [option, value, flag] : cases) {
        browser.Options = {};
        browser.Options.*option = value;
        EXPECT_EQ(HostFlags(), flag | (value ? DOCHOSTUIFLAG_THEME : 0)) << flag;
    }
    browser.Options.DisableContextMenus = true;
    EXPECT_EQ(handler->ShowContextMenu(0, nullptr, nullptr, nullptr), S_OK);
    const auto showUI = SiteAs<IDocHostShowUI>();
    EXPECT_EQ(showUI->ShowHelp(nullptr, nullptr, 0, 0, {}, nullptr), S_FALSE);
    browser.Options.DisableHelpMenu = true;
    EXPECT_EQ(showUI->ShowHelp(nullptr, nullptr, 0, 0, {}, nullptr), S_OK);
}

/// The caption and text of the box that a page opened, which it then answers with Cancel.
struct TAnsweredBox {
    String Caption, Text;
};
TAnsweredBox answeredBox;

/// The window class of a system dialog, and the control of a message box that holds its text.
constexpr std::wstring_view kDialogClass = L"#32770";
constexpr int kMessageTextId = 0xFFFF;

BOOL CALLBACK AnswerIfBox(HWND window, LPARAM) {
    wchar_t type[16] = {};
    GetClassNameW(window, type, std::size(type));
    if (type != kDialogClass || !IsWindowVisible(window)) return TRUE;
    wchar_t caption[64] = {}, text[64] = {};
    GetWindowTextW(window, caption, std::size(caption));
    GetDlgItemTextW(window, kMessageTextId, text, std::size(text));
    answeredBox = {FromWide(caption), FromWide(text)};
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return FALSE;
}

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), AnswerIfBox, 0);
    if (!answeredBox.Caption.empty()) KillTimer(nullptr, timer);
}

TEST_F(EmbeddedWB, GivesThePagesBoxesItsOwnTitle) {
    const auto showUI = SiteAs<IDocHostShowUI>();
    LRESULT answer = 0;
    wchar_t text[] = L"已保存", caption[] = L"Web page";
    EXPECT_EQ(showUI->ShowMessage(form->Handle(), text, caption, MB_OKCANCEL, nullptr, 0, &answer), S_FALSE)
        << "the browser's own box";

    browser.Options.DialogTitle = "对话框";
    answeredBox = {};
    SetTimer(nullptr, 0, 10, AnswerBox);
    EXPECT_EQ(showUI->ShowMessage(form->Handle(), text, caption, MB_OKCANCEL, nullptr, 0, &answer), S_OK);
    EXPECT_EQ(answeredBox.Caption, "对话框");
    EXPECT_EQ(answeredBox.Text, "已保存");
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(EmbeddedWB, AsksItsOwnerForThePagesExternalObject) {
    const auto handler = SiteAs<IDocHostUIHandler>();
    Ref<IDispatch> external;
    EXPECT_EQ(handler->GetExternal(external.Out()), S_FALSE);
    EXPECT_FALSE(external);

    const Ref<IDispatch> answer = InterfaceCast<IDispatch>(browser.Browser());
    browser.OnGetExternal = [&](TObject* sender, Ref<IDispatch>& result) {
        EXPECT_EQ(sender, &browser);
        result = answer;
    };
    EXPECT_EQ(handler->GetExternal(external.Out()), S_OK);
    EXPECT_EQ(external, answer);
}

TEST_F(EmbeddedWB, LoadsAPageAndKeepsItWhenItsWindowIsMadeAnew) {
    const LoopbackServer server;
    browser.Navigate(server.Address() + "/page?a=1");
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(server.Requests().front(), "/page?a=1");
    const Ref<IWebBrowser2> before = browser.Browser();

    browser.SetParent(nullptr);
    browser.SetParent(form.get());
    Pump();
    EXPECT_EQ(browser.Browser(), before);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(browser.LocationUrl(), server.Address() + "/page?a=1");
    EXPECT_NO_THROW(browser.Stop());
    // Without an engine to show it, the page has no document and no frames.
    EXPECT_EQ(browser.FrameCount(), 0);
    EXPECT_FALSE(browser.GetFrame(0));
}

TEST_F(EmbeddedWB, LeavesTheBrowserASiteWithoutAHost) {
    browser.OnGetExternal = [](TObject*, Ref<IDispatch>&) { FAIL() << "asked after the control was freed"; };
    const auto handler = SiteAs<IDocHostUIHandler>();
    const auto site = SiteAs<IOleInPlaceSite>();
    HWND window = nullptr;
    EXPECT_EQ(site->GetWindow(&window), S_OK);
    EXPECT_EQ(window, browser.Handle());

    browser.Free();
    Ref<IDispatch> external;
    EXPECT_EQ(handler->GetExternal(external.Out()), S_FALSE);
    EXPECT_EQ(site->GetWindow(&window), E_FAIL);
    EXPECT_EQ(site->CanInPlaceActivate(), S_FALSE);
}

}  // namespace
}  // namespace kv
