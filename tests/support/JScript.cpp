/*
 * Hosts the system's JScript engine inside the process and lets scripts reach one COM object as
 * `window.external`. The engine calls back into `Site` to fetch that object and to report errors;
 * `Parse` then turns either the reported error or the value of an expression into text.
 */
#include "tests/support/JScript.h"

#include <activscp.h>

#include "platform/rtl/Text.h"

namespace kv {
namespace {

constexpr wchar_t kExternalItem[] = L"externalObject";

String ValueText(VARIANT& value) {
    // These types are answered before the general conversion, which would turn an empty value into
    // an empty string and true into "-1".
    if (value.vt == VT_EMPTY) return "undefined";
    if (value.vt == VT_NULL) return "null";
    if (value.vt == VT_BOOL) return value.boolVal ? "true" : "false";
    if (value.vt == VT_DISPATCH) return value.pdispVal ? "[object]" : "null";
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return "?";
    String result = FromWide({text.bstrVal, SysStringLen(text.bstrVal)});
    VariantClear(&text);
    return result;
}

}  // namespace

class JScript::Site : public Implements<TInterfacedObject, IActiveScriptSite> {
public:
    explicit Site(IDispatch* external) : external_{external} {}

    HRESULT WINAPI GetLCID(LCID*) override { return E_NOTIMPL; }
    // The engine names in `mask` which of the two outputs it wants. Both are cleared first, and
    // the object is handed over with a reference that the engine releases.
    HRESULT WINAPI GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item, ITypeInfo** info) override {
        if (info) *info = nullptr;
        if (item) *item = nullptr;
        if (std::wstring_view{name} != kExternalItem) return TYPE_E_ELEMENTNOTFOUND;
        if ((mask & SCRIPTINFO_IUNKNOWN) && item) {
            *item = external_.Get();
            (*item)->AddRef();
        }
        return S_OK;
    }
    HRESULT WINAPI GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    HRESULT WINAPI OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    HRESULT WINAPI OnStateChange(SCRIPTSTATE) override { return S_OK; }
    HRESULT WINAPI OnScriptError(IActiveScriptError* error) override {
        EXCEPINFO info{};
        error->GetExceptionInfo(&info);
        Error = info.bstrDescription ? FromWide({info.bstrDescription, SysStringLen(info.bstrDescription)})
                                     : IntToHex(info.scode);
        // The receiver owns the three strings; freeing a null one does nothing.
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
        return S_OK;
    }
    HRESULT WINAPI OnEnterScript() override { return S_OK; }
    HRESULT WINAPI OnLeaveScript() override { return S_OK; }

    std::optional<String> Error;

private:
    static String IntToHex(long code) {
        char text[16];
        std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(code));
        return text;
    }

    Ref<IDispatch> external_;
};

JScript::JScript(IDispatch* external) : site_{MakeRef<Site>(external)} {
    // OLE that was already started on this thread also counts as success, and each success needs
    // its own `OleUninitialize`.
    oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
    CLSID type{};
    OleCheck(CLSIDFromProgID(L"JScript", &type));
    OleCheck(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, engine_.OutVoid()));
    const auto script = InterfaceCast<IActiveScript>(engine_);
    // The site has to be set before the named item is added, since the engine asks the site for
    // the object behind that name.
    OleCheck(script->SetScriptSite(site_.Get()));
    OleCheck(InterfaceCast<IActiveScriptParse>(engine_)->InitNew());
    OleCheck(script->AddNamedItem(kExternalItem, SCRIPTITEM_ISVISIBLE));
    OleCheck(script->SetScriptState(SCRIPTSTATE_CONNECTED));
    Run("var window = {external: externalObject};");
}

JScript::~JScript() {
    // Closing makes the engine let go of the site. Both references are then dropped by hand,
    // because the members would otherwise be released only after OLE has shut down.
    if (const auto script = Supports<IActiveScript>(engine_)) script->Close();
    engine_ = nullptr;
    site_ = nullptr;
    if (oleStarted_) OleUninitialize();
}

String JScript::Parse(StringView code, bool expression) {
    // An error from an earlier call would otherwise be reported as the answer to this one.
    site_->Error.reset();
    VARIANT value;
    VariantInit(&value);
    const WideString text = ToWide(code);
    const HRESULT result = InterfaceCast<IActiveScriptParse>(engine_)->ParseScriptText(
        text.c_str(), nullptr, nullptr, nullptr, 0, 0, expression ? SCRIPTTEXT_ISEXPRESSION : 0,
        expression ? &value : nullptr, nullptr);
    // The reported error comes first because it carries the message; a bare "error" means that the
    // call failed without a report. Statements that succeed answer with an empty string.
    String answer = site_->Error     ? "error: " + *site_->Error
                    : FAILED(result) ? "error"
                    : expression     ? ValueText(value)
                                     : "";
    VariantClear(&value);
    return answer;
}

}  // namespace kv
