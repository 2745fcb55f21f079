#pragma once

#include "platform/browser/OleVariant.h"
#include "platform/forms/WinControl.h"

#include <exdisp.h>
#include <mshtml.h>

namespace kv {

class TBrowserSite;

/// What the page sees of its host: the switches that `GetHostInfo` and the menus follow.
struct TBrowserOptions {
    bool DisableTextSelection = false;
    bool DisableHelpMenu = false;
    bool No3DBorder = false;
    bool EnableThemes = true;
    /// Neither the page's nor the browser's context menu opens.
    bool DisableContextMenus = false;
    /// The caption of the boxes that the page's scripts open; empty keeps the browser's own.
    String DialogTitle;
};

/// Answers the page's request for `window.external`. Leaving `external` null gives the page none.
using TGetExternalEvent = std::function<void(TObject* sender, Ref<IDispatch>& external)>;

/// The system's web browser, in-place active in a window of ours. It is made with the first window and lives
/// as long as the control, so a window made anew keeps the page.
class TEmbeddedWB : public TWinControl {
public:
    KV_DESCRIBED

    TEmbeddedWB();
    ~TEmbeddedWB() override;
    void BeforeDestruction() override;

    /// Creates the window, and with it the browser, if need be. Throws `EOSError` when the system has none.
    Ref<IWebBrowser2> Browser();
    /// Starts loading a page. The address travels as it is.
    void Navigate(const String& url);
    /// The address last navigated to; empty before the first.
    const String& LocationUrl() const { return url_; }
    void Stop();

    /// The current document; null while there is none.
    Ref<IDispatch> Document();
    /// The frames of the current document, numbered from 0 as its `frames` collection holds them.
    int FrameCount();
    /// Null for a number that the document does not have.
    Ref<IWebBrowser2> GetFrame(int index);

    TBrowserOptions Options;
    TGetExternalEvent OnGetExternal;

protected:
    void CreateWnd() override;
    void DestroyWnd() override;
    void ApplyBounds(const TRect& bounds) override;

private:
    friend class TBrowserSite;

    void CloseBrowser() noexcept;
    void FitBrowser();
    /// The browser's own window inside ours; null while there is none.
    HWND BrowserWindow() const;
    Ref<IHTMLFramesCollection2> Frames();

    Ref<TBrowserSite> site_;
    Ref<IOleObject> object_;
    Ref<IWebBrowser2> browser_;
    String url_;
    bool oleStarted_ = false;
};

}  // namespace kv
