#include "platform/browser/EmbeddedWB.h"

#include "platform/forms/Application.h"
#include "platform/rtl/ClassInfo.h"

#include <mshtmhst.h>

namespace kv {

/// The browser's way back to its host. The browser may hold it longer than the control lives, so it
/// forgets the control then and answers as a site without a host.
class TBrowserSite : public Implements<TInterfacedObject, IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame,
                                       IDocHostUIHandler, IDocHostShowUI> {
public:
    explicit TBrowserSite(TEmbeddedWB& control) : control_{&control} {}
    void Forget() { control_ = nullptr; }

    // IOleClientSite
    HRESULT WINAPI SaveObject() override { return E_NOTIMPL; }
    HRESULT WINAPI GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return Empty(moniker, E_NOTIMPL); }
    HRESULT WINAPI GetContainer(IOleContainer** container) override {
        return Empty(container, E_NOINTERFACE);
    }
    HRESULT WINAPI ShowObject() override { return S_OK; }
    HRESULT WINAPI OnShowWindow(BOOL) override { return S_OK; }
    HRESULT WINAPI RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, for the site and the frame alike
    HRESULT WINAPI GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = control_ ? control_->WindowIfAny() : nullptr;
        return *window ? S_OK : E_FAIL;
    }
    HRESULT WINAPI ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    HRESULT WINAPI CanInPlaceActivate() override { return control_ ? S_OK : S_FALSE; }
    HRESULT WINAPI OnInPlaceActivate() override { return S_OK; }
    HRESULT WINAPI OnUIActivate() override { return S_OK; }
    HRESULT WINAPI GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                    RECT* clip, OLEINPLACEFRAMEINFO* info) override;
    HRESULT WINAPI Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT WINAPI OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT WINAPI OnInPlaceDeactivate() override { return S_OK; }
    HRESULT WINAPI DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT WINAPI DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT WINAPI OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow and IOleInPlaceFrame: the control has no menus or tool bars to share.
    HRESULT WINAPI GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT WINAPI RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT WINAPI SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    HRESULT WINAPI SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    HRESULT WINAPI InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
    HRESULT WINAPI SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    HRESULT WINAPI RemoveMenus(HMENU) override { return S_OK; }
    HRESULT WINAPI SetStatusText(LPCOLESTR) override { return S_OK; }
    HRESULT WINAPI EnableModeless(BOOL) override { return S_OK; }
    HRESULT WINAPI TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IDocHostUIHandler
    HRESULT WINAPI ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
        // S_OK means that the host has dealt with the menu, which here is to show none.
        return control_ && control_->Options.DisableContextMenus ? S_OK : S_FALSE;
    }
    HRESULT WINAPI GetHostInfo(DOCHOSTUIINFO* info) override;
    HRESULT WINAPI ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                          IOleInPlaceUIWindow*) override {
        return S_OK;
    }
    HRESULT WINAPI HideUI() override { return S_OK; }
    HRESULT WINAPI UpdateUI() override { return S_OK; }
    HRESULT WINAPI OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT WINAPI OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT WINAPI ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT WINAPI TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return S_FALSE; }
    HRESULT WINAPI GetOptionKeyPath(LPOLESTR* key, DWORD) override { return Empty(key, S_FALSE); }
    HRESULT WINAPI GetDropTarget(IDropTarget*, IDropTarget** target) override {
        return Empty(target, E_NOTIMPL);
    }
    HRESULT WINAPI GetExternal(IDispatch** external) override;
    HRESULT WINAPI TranslateUrl(DWORD, LPWSTR, LPWSTR* translated) override {
        return Empty(translated, S_FALSE);
    }
    HRESULT WINAPI FilterDataObject(IDataObject*, IDataObject** filtered) override {
        return Empty(filtered, S_FALSE);
    }

    // IDocHostShowUI
    HRESULT WINAPI ShowMessage(HWND owner, LPOLESTR text, LPOLESTR caption, DWORD type, LPOLESTR, DWORD,
                               LRESULT* result) override;
    HRESULT WINAPI ShowHelp(HWND, LPOLESTR, UINT, DWORD, POINT, IDispatch*) override {
        // S_OK keeps the browser's help away.
        return control_ && control_->Options.DisableHelpMenu ? S_OK : S_FALSE;
    }

private:
    template <class T>
    static HRESULT Empty(T** result, HRESULT answer) {
        if (!result) return E_POINTER;
        *result = nullptr;
        return answer;
    }

    TEmbeddedWB* control_;
};

HRESULT WINAPI TBrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                              RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) {
    if (!frame || !document || !position || !clip || !info) return E_POINTER;
    *document = nullptr;
    *frame = this;
    AddRef();
    const HWND window = control_ ? control_->WindowIfAny() : nullptr;
    RECT client{};
    if (window) ::GetClientRect(window, &client);
    *position = *clip = client;
    info->fMDIApp = FALSE;
    info->hwndFrame = window ? GetAncestor(window, GA_ROOT) : nullptr;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT WINAPI TBrowserSite::GetHostInfo(DOCHOSTUIINFO* info) {
    if (!info || info->cbSize < sizeof(DOCHOSTUIINFO)) return E_INVALIDARG;
    info->dwFlags = 0;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    if (!control_) return S_OK;
    const TBrowserOptions& options = control_->Options;
    if (options.DisableTextSelection) info->dwFlags |= DOCHOSTUIFLAG_DIALOG;
    if (options.DisableHelpMenu) info->dwFlags |= DOCHOSTUIFLAG_DISABLE_HELP_MENU;
    if (options.No3DBorder) info->dwFlags |= DOCHOSTUIFLAG_NO3DBORDER;
    info->dwFlags |= options.EnableThemes ? DOCHOSTUIFLAG_THEME : DOCHOSTUIFLAG_NOTHEME;
    return S_OK;
}

HRESULT WINAPI TBrowserSite::GetExternal(IDispatch** external) {
    if (!external) return E_POINTER;
    *external = nullptr;
    if (!control_ || !control_->OnGetExternal) return S_FALSE;
    try {
        Ref<IDispatch> answer;
        control_->OnGetExternal(control_, answer);
        *external = answer.Detach();
    } catch (...) {
        Application().HandleException(control_);
    }
    return *external ? S_OK : S_FALSE;
}

HRESULT WINAPI TBrowserSite::ShowMessage(HWND owner, LPOLESTR text, LPOLESTR, DWORD type, LPOLESTR, DWORD,
                                         LRESULT* result) {
    if (!control_ || control_->Options.DialogTitle.empty()) return S_FALSE;
    const WideString title = ToWide(control_->Options.DialogTitle);
    const int answer = MessageBoxW(owner, text, title.c_str(), type);
    if (result) *result = answer;
    return S_OK;
}

const TClassInfo TEmbeddedWB::Info = Describe<TEmbeddedWB, TWinControl>("TEmbeddedWB", "EmbeddedWB");

TEmbeddedWB::TEmbeddedWB() {
    // Balanced in the destructor; a thread that has OLE already only counts one more user.
    oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
    TabStop = true;
}

TEmbeddedWB::~TEmbeddedWB() {
    CloseBrowser();
    if (oleStarted_) OleUninitialize();
}

void TEmbeddedWB::BeforeDestruction() {
    CloseBrowser();
    TWinControl::BeforeDestruction();
}

Ref<IWebBrowser2> TEmbeddedWB::Browser() {
    Handle();
    if (!browser_) OleCheck(E_NOINTERFACE);
    return browser_;
}

void TEmbeddedWB::Navigate(const String& url) {
    const Ref<IWebBrowser2> browser = Browser();
    url_ = url;
    const OleString address{url};
    OleCheck(browser->Navigate(address.Get(), nullptr, nullptr, nullptr, nullptr));
}

void TEmbeddedWB::Stop() {
    if (browser_) OleCheck(browser_->Stop());
}

Ref<IDispatch> TEmbeddedWB::Document() {
    Ref<IDispatch> document;
    if (browser_) browser_->get_Document(document.Out());
    return document;
}

Ref<IHTMLFramesCollection2> TEmbeddedWB::Frames() {
    Ref<IHTMLFramesCollection2> frames;
    if (const auto document = Supports<IHTMLDocument2>(Document())) document->get_frames(frames.Out());
    return frames;
}

int TEmbeddedWB::FrameCount() {
    long count = 0;
    if (const auto frames = Frames()) frames->get_length(&count);
    return static_cast<int>(count);
}

Ref<IWebBrowser2> TEmbeddedWB::GetFrame(int index) {
    const auto frames = Frames();
    if (!frames || index < 0 || index >= FrameCount()) return nullptr;
    OleVariant number, item;
    number.vt = VT_I4;
    number.lVal = index;
    if (FAILED(frames->item(&number, &item)) || item.vt != VT_DISPATCH) return nullptr;
    Ref<IWebBrowser2> frame;
    if (const auto provider = Supports<IServiceProvider>(item.pdispVal))
        provider->QueryService(IID_IWebBrowserApp, IID_IWebBrowser2, frame.OutVoid());
    return frame;
}

void TEmbeddedWB::CreateWnd() {
    TWinControl::CreateWnd();
    if (object_) {
        // The browser waited for its new window with the page that it had.
        if (const HWND browser = BrowserWindow()) ::SetParent(browser, WindowIfAny());
        return FitBrowser();
    }
    Ref<IOleObject> object;
    OleCheck(
        CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, object.OutVoid()));
    site_ = MakeRef<TBrowserSite>(*this);
    OleCheck(object->SetClientSite(site_.Get()));
    object_ = object;
    RECT client{};
    ::GetClientRect(WindowIfAny(), &client);
    OleCheck(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_.Get(), 0, WindowIfAny(), &client));
    browser_ = InterfaceCast<IWebBrowser2>(object);
}

void TEmbeddedWB::DestroyWnd() {
    // A window is made anew when the parent or a style changes; the page is to survive that.
    if (const HWND browser = BrowserWindow()) ::SetParent(browser, HWND_MESSAGE);
    TWinControl::DestroyWnd();
}

void TEmbeddedWB::ApplyBounds(const TRect& bounds) {
    TWinControl::ApplyBounds(bounds);
    FitBrowser();
}

void TEmbeddedWB::FitBrowser() {
    const HWND window = WindowIfAny();
    if (!window) return;
    RECT client{};
    ::GetClientRect(window, &client);
    if (const auto inPlace = Supports<IOleInPlaceObject>(object_)) inPlace->SetObjectRects(&client, &client);
}

HWND TEmbeddedWB::BrowserWindow() const {
    HWND window = nullptr;
    if (const auto inPlace = Supports<IOleInPlaceObject>(object_)) inPlace->GetWindow(&window);
    return window;
}

void TEmbeddedWB::CloseBrowser() noexcept {
    if (const Ref<TBrowserSite> site = std::exchange(site_, nullptr)) site->Forget();
    browser_ = nullptr;
    if (const Ref<IOleObject> object = std::exchange(object_, nullptr)) {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
    }
}

}  // namespace kv
