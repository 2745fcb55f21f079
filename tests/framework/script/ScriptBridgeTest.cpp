#include <gmock/gmock.h>

#include "framework/script/Kelvora_UIView_TridentUIView_Controler.h"
#include "framework/script/Kelvora_UIView_TridentUIView_External.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "platform/browser/OleVariant.h"
#include "tests/support/Desktop.h"
#include "tests/support/JScript.h"

namespace kv {
namespace {

using Cases = std::vector<std::pair<const char*, const char*>>;

/// A class that exists in every system and gives no `IDispatch`.
constexpr char kNoDispatchClass[] = "{0002E005-0000-0000-C000-000000000046}";
constexpr char kMissingClass[] = "{0BADC0DE-0000-4000-8000-000000000000}";

/// Whatever a script may do to a member.
class TProbe : public TKVInvokableObject {
public:
    KV_DESCRIBED

    ~TProbe() override { ++freed; }

    int Add(int first, int second) { return first + second; }
    String Repeat(String text, int times) {
        String result;
        while (times-- > 0) result += text;
        return result;
    }
    void Fail() { throw KVException{7, "探针坏了"}; }
    void FailPlainly() { throw std::logic_error{"not ours"}; }
    Ref<IKVInterface> Nothing() { return nullptr; }
    TProbe* Child() { return Make<TProbe>().release(); }

    String Name = "探针";
    int Count = 0;
    TProbe* Sibling = nullptr;

    static inline int freed = 0;
};

const TClassInfo TProbe::Info = Describe<TProbe, TKVInvokableObject>("TProbe", "ScriptBridgeTest")
                                    .Method("Add", &TProbe::Add)
                                    .Method("Repeat", &TProbe::Repeat)
                                    .Method("Fail", &TProbe::Fail)
                                    .Method("FailPlainly", &TProbe::FailPlainly)
                                    .Method("Nothing", &TProbe::Nothing)
                                    .Method("Child", &TProbe::Child)
                                    .OpaqueMethod("Hidden", &TProbe::Add)
                                    .Property("Name", &TProbe::Name)
                                    .Property("Count", &TProbe::Count)
                                    .Property("Sibling", &TProbe::Sibling);

/// A counted object of ours that gives no `IDispatch` of its own.
class TTally : public TKVInterfacedObject {
public:
    KV_DESCRIBED

    ~TTally() override { ++freed; }

    int Twice(int value) { return 2 * value; }

    static inline int freed = 0;
};

const TClassInfo TTally::Info =
    Describe<TTally, TKVInterfacedObject>("TTally", "ScriptBridgeTest").Method("Twice", &TTally::Twice);

/// Hides its ancestor's `Add` with a member of its own, and hands out interfaces of ours.
class TProbeChild : public TProbe {
public:
    KV_DESCRIBED

    int Multiply(int first, int second) { return first * second; }
    Ref<IKVInterface> Tally() { return MakeRef<TTally>(); }
};

const TClassInfo TProbeChild::Info = Describe<TProbeChild, TProbe>("TProbeChild", "ScriptBridgeTest")
                                         .Method("Add", &TProbeChild::Multiply)
                                         .Method("Tally", &TProbeChild::Tally);

/// A page's scripts, with a view that has a browser, the two controllers and a probe as items.
class ScriptBridge : public DesktopTest {
protected:
    ScriptBridge() {
        browser->SetParent(view.get());
        manager->AllowedObjects = {"Scripting.Dictionary", kNoDispatchClass, kMissingClass};
        AddItem("container", Make<TUIViewControler>(view.get()).release());
        AddItem("webbrowser", Make<TWebbrowserControler>(browser).release());
        AddItem("probe", Make<TProbe>().release());
        TProbe::freed = 0;
    }

    TExternalItem& AddItem(const String& name, TObject* object) {
        TExternalItem& item = manager->Externals().Add();
        item.ExternalName = name;
        item.ExternalObject = object;
        return item;
    }

    void ExpectResults(const Cases& cases) {
        for (const auto& [code, result] : cases) EXPECT_EQ(script->Eval(code), result) << code;
    }

    Owned<TQNUIViewForm> view = Make<TQNUIViewForm>();
    TEmbeddedWB* browser = view->Create<TEmbeddedWB>();
    Ref<TExternalManager> manager = MakeRef<TExternalManager>();
    std::optional<JScript> script{manager.Get()};
};

/// What a script sees when it catches the error of an expression.
String Caught(StringView expression) {
    return "(function () { try { return " + String{expression} +
           "; } catch (e) { return 'caught: ' + e.description; } })()";
}

TEST_F(ScriptBridge, ReachesItemsAndMembersByNameInAnyCase) {
    ExpectResults({
        {"window.external.container.GetVersion()", "1.0.0.0"},
        {"window.external.CONTAINER.getversion()", "1.0.0.0"},
        {"window.external.WebBrowser.GETVERSION()", "1.0.0.0"},
        {"window.external.Probe.add(2, 3)", "5"},
        {"typeof window.external.container", "object"},
    });
    // Published without a signature, these are hidden from scripts.
    for (const char* code :
         {"window.external.container.UnitName()", "window.external.container.GetClassPath()",
          "window.external.probe.Hidden(1, 2)", "window.external.nobody.GetVersion()"})
        EXPECT_THAT(script->Eval(code), testing::StartsWith("error")) << code;
}

TEST_F(ScriptBridge, HidesAnItemWithoutAnObject) {
    AddItem("ghost", nullptr);
    AddItem("PROBE", Make<TProbe>().release()).ExternalName = "late";
    EXPECT_THAT(script->Eval("window.external.ghost.GetVersion()"), testing::StartsWith("error"));
    EXPECT_EQ(script->Eval("window.external.late.Add(1, 1)"), "2");
}

TEST_F(ScriptBridge, ReadsAndWritesProperties) {
    ExpectResults({
        {"window.external.container.ModalResult", "2"},
        {"window.external.container.modalresult = 5", "5"},
        {"window.external.container.ModalResult", "5"},
        {"window.external.probe.Name", "探针"},
        {"window.external.probe.name = '新名字'", "新名字"},
        {"window.external.probe.Name + window.external.probe.Count", "新名字0"},
        {"window.external.probe.Sibling", "null"},
    });
    EXPECT_EQ(script->Eval("window.external.container.WindowState = 2"), "2");
    EXPECT_EQ(view->GetWindowState(), wsMaximized);
    view->SetWindowState(wsNormal);
    EXPECT_EQ(script->Eval("window.external.container.WindowState"), "0");
}

TEST_F(ScriptBridge, ChecksTheNumberAndTypesOfArguments) {
    ExpectResults({
        {"window.external.probe.Add(2, 3)", "5"},
        {"window.external.probe.Add('2', 3.0)", "5"},
        {"window.external.probe.Repeat('ab', 2)", "abab"},
        {"window.external.probe.Repeat(12, '2')", "1212"},
    });
    for (const char* call : {"window.external.probe.Add(1)", "window.external.probe.Add(1, 2, 3)",
                             "window.external.probe.Add('x', 1)", "window.external.probe.Add({}, 1)"})
        EXPECT_THAT(script->Eval(Caught(call)), testing::StartsWith("caught: ")) << call;
}

TEST_F(ScriptBridge, TurnsAFailingMemberIntoAScriptError) {
    EXPECT_EQ(script->Eval(Caught("window.external.probe.Fail()")), "caught: 探针坏了");
    // Only the product's own exceptions are the script's business; others go to the application.
    EXPECT_THAT(script->Eval(Caught("window.external.probe.FailPlainly()")), testing::StartsWith("caught"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("not ours"));
}

TEST_F(ScriptBridge, ClosesTheViewWhateverItsHandlersSay) {
    view->Show();
    view->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    view->Close();
    ASSERT_TRUE(view->GetVisible());
    EXPECT_EQ(script->Eval("window.external.container.ForceClose()"), "undefined");
    EXPECT_FALSE(view->GetVisible());

    view->Show();
    EXPECT_EQ(script->Eval("window.external.container.Hide()"), "undefined");
    EXPECT_FALSE(view->GetVisible());
}

TEST_F(ScriptBridge, KeepsControllersThatOutliveTheirView) {
    ASSERT_EQ(script->Run("var c = window.external.container, w = window.external.webbrowser;"
                          "c.WindowState = 2;"),
              "");
    view.reset();
    ExpectResults({
        {"c.WindowState", "2"},
        {"c.WindowState = 1", "1"},
        {"c.WindowState", "1"},
        {"c.ForceClose(), c.Hide()", "undefined"},
        {"w.FrameCount", "0"},
        {"w.Doc2", "null"},
        {"w.GetFrameDocument2(5)", "null"},
        {"w.Stop()", "undefined"},
    });
}

TEST_F(ScriptBridge, AnswersForTheBrowserWithoutAPage) {
    view->Show();
    ExpectResults({
        {"window.external.webbrowser.FrameCount", "0"},
        {"window.external.webbrowser.GetFrame(0)", "null"},
        {"window.external.webbrowser.GetFrameDocument(0)", "null"},
        {"window.external.webbrowser.GetFrameDocument2(5)", "null"},
        {"window.external.webbrowser.Doc3", "null"},
        {"window.external.webbrowser.Stop()", "undefined"},
    });
}

TEST_F(ScriptBridge, CreatesOnlyAllowedObjectsThatCanBeScripted) {
    EXPECT_EQ(script->Eval("typeof window.external.getactivexobject('scripting.dictionary')"), "object");
    EXPECT_EQ(script->Eval("window.external.GetActiveXObject('Scripting.Dictionary').Count"), "0");
    for (const String& call : {String{"window.external.GetActiveXObject()"},
                               String{"window.external.GetActiveXObject('Scripting.FileSystemObject')"},
                               "window.external.GetActiveXObject('" + String{kNoDispatchClass} + "')",
                               "window.external.GetActiveXObject('" + String{kMissingClass} + "')"})
        EXPECT_THAT(script->Eval(Caught(call)), testing::StartsWith("caught")) << call;
    manager->AllowedObjects.clear();
    EXPECT_THAT(script->Eval(Caught("window.external.GetActiveXObject('Scripting.Dictionary')")),
                testing::StartsWith("caught"));
}

TEST_F(ScriptBridge, FreesAnOwnedObjectWhenTheItemAndThePageHaveLetGo) {
    ASSERT_EQ(script->Run("var p = window.external.probe;"), "");
    manager->Externals().Clear();
    EXPECT_EQ(TProbe::freed, 0);
    EXPECT_EQ(script->Eval("p.Add(1, 2)"), "3");
    script.reset();
    EXPECT_EQ(TProbe::freed, 1);

    // An item whose object was never asked for frees it itself.
    AddItem("unused", Make<TProbe>().release());
    manager->Externals().Clear();
    EXPECT_EQ(TProbe::freed, 2);
}

/// Calls a member through `IDispatch` as a script engine does.
struct DispatchCall {
    HRESULT Result;
    OleVariant Value;
    EXCEPINFO Exception{};

    DispatchCall(IDispatch& target, DISPID id, WORD flags, std::vector<int> arguments = {}) {
        std::vector<VARIANT> args(arguments.size());
        for (std::size_t i = 0; i < args.size(); ++i) {
            VariantInit(&args[i]);
            args[i].vt = VT_I4;
            args[i].lVal = arguments[args.size() - 1 - i];
        }
        DISPID named = DISPID_PROPERTYPUT;
        const bool put = flags & DISPATCH_PROPERTYPUT;
        DISPPARAMS params{args.data(), put && !args.empty() ? &named : nullptr,
                          static_cast<UINT>(args.size()), put && !args.empty() ? 1u : 0u};
        Result = target.Invoke(id, IID_NULL, 0, flags, &params, &Value, &Exception, nullptr);
    }
    ~DispatchCall() {
        SysFreeString(Exception.bstrSource);
        SysFreeString(Exception.bstrDescription);
    }
};

DISPID IdOf(IDispatch& target, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(target.GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << FromWide(name);
    return id;
}

class DispatchAdapter : public DesktopTest {
protected:
    DispatchAdapter() { TProbe::freed = 0; }

    TProbe* probe = Make<TProbe>().release();
    Ref<IDispatch> adapter = MakeRef<TDispatchAdapter>(probe, nullptr, true, true, true);
};

TEST_F(DispatchAdapter, NumbersMethodsThenPropertiesFrom32ForEachObject) {
    const Ref<IDispatch> other =
        MakeRef<TDispatchAdapter>(Make<TKVInvokableObject>().release(), nullptr, true, false, false);
    EXPECT_EQ(IdOf(*adapter, L"add"), 32);
    EXPECT_EQ(IdOf(*adapter, L"GetVersion"), 38);
    EXPECT_EQ(IdOf(*adapter, L"Name"), 39);
    EXPECT_EQ(IdOf(*other, L"GetVersion"), 32);
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"UnitName")};
    EXPECT_EQ(adapter->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(adapter->GetIDsOfNames(IID_NULL, names, 0, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(DispatchCall(*adapter, 41 + 1, DISPATCH_METHOD).Result, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(DispatchCall(*adapter, 31, DISPATCH_METHOD).Result, DISP_E_MEMBERNOTFOUND);
}

TEST_F(DispatchAdapter, AnswersAPropertyCallWithTheWrongArgumentsWithFalse) {
    const DISPID count = IdOf(*adapter, L"Count");
    EXPECT_EQ(DispatchCall(*adapter, count, DISPATCH_PROPERTYPUT).Result, S_FALSE);
    EXPECT_EQ(DispatchCall(*adapter, count, DISPATCH_PROPERTYGET, {1}).Result, S_FALSE);
    EXPECT_EQ(probe->Count, 0);
    EXPECT_EQ(DispatchCall(*adapter, count, DISPATCH_PROPERTYPUT, {4}).Result, S_OK);
    EXPECT_EQ(probe->Count, 4);
    // Any kind of call runs a method.
    const DispatchCall sum{*adapter, IdOf(*adapter, L"Add"), DISPATCH_PROPERTYGET, {4, 5}};
    EXPECT_EQ(sum.Value.lVal, 9);
}

TEST_F(DispatchAdapter, FillsTheExceptionRecordOfAFailingMember) {
    const DispatchCall call{*adapter, IdOf(*adapter, L"Fail"), DISPATCH_METHOD};
    EXPECT_EQ(call.Result, DISP_E_EXCEPTION);
    EXPECT_EQ(call.Exception.wCode, 1985);
    EXPECT_EQ(FromOleString(call.Exception.bstrSource), "Error");
    EXPECT_EQ(FromOleString(call.Exception.bstrDescription), "探针坏了");
    EXPECT_EQ(call.Exception.scode, 0);
}

TEST_F(DispatchAdapter, AdaptsObjectResultsAndGivesNullForNone) {
    const DispatchCall nothing{*adapter, IdOf(*adapter, L"Nothing"), DISPATCH_METHOD};
    EXPECT_EQ(nothing.Value.vt, VT_NULL);
    EXPECT_EQ(DispatchCall(*adapter, IdOf(*adapter, L"Sibling"), DISPATCH_PROPERTYGET).Value.vt, VT_NULL);

    probe->Sibling = probe;
    {
        const DispatchCall sibling{*adapter, IdOf(*adapter, L"Sibling"), DISPATCH_PROPERTYGET};
        ASSERT_EQ(sibling.Value.vt, VT_DISPATCH);
        EXPECT_EQ(DispatchCall(*sibling.Value.pdispVal, IdOf(*sibling.Value.pdispVal, L"Add"),
                               DISPATCH_METHOD, {1, 1})
                      .Value.lVal,
                  2);
    }
    EXPECT_EQ(TProbe::freed, 0) << "a property's object is not the adapter's";
    {
        const DispatchCall child{*adapter, IdOf(*adapter, L"Child"), DISPATCH_METHOD};
        ASSERT_EQ(child.Value.vt, VT_DISPATCH);
    }
    EXPECT_EQ(TProbe::freed, 1) << "a returned object belongs to its adapter";
    adapter = nullptr;
    EXPECT_EQ(TProbe::freed, 2);
}

TEST_F(DispatchAdapter, LetsAClassHideItsAncestorsMethodOfTheSameName) {
    const Ref<IDispatch> child =
        MakeRef<TDispatchAdapter>(Make<TProbeChild>().release(), nullptr, true, false, false);
    EXPECT_EQ(IdOf(*child, L"ADD"), 32);
    EXPECT_EQ(DispatchCall(*child, 32, DISPATCH_METHOD, {3, 4}).Value.lVal, 12);
    // Its own two, the ancestor's five others and `GetVersion`: the ancestor's `Add` takes no number.
    EXPECT_EQ(IdOf(*child, L"Name"), 32 + 8);
    EXPECT_EQ(IdOf(*child, L"Sibling"), 32 + 8 + 2);
}

TEST_F(DispatchAdapter, AdaptsAnInterfaceOfOursOnlyWhenAskedTo) {
    TTally::freed = 0;
    const auto call = [](bool autoAdapt) {
        const Ref<IDispatch> child =
            MakeRef<TDispatchAdapter>(Make<TProbeChild>().release(), nullptr, true, false, autoAdapt);
        return std::make_unique<DispatchCall>(*child, IdOf(*child, L"Tally"), DISPATCH_METHOD);
    };
    EXPECT_EQ(call(false)->Value.vt, VT_NULL);
    EXPECT_EQ(TTally::freed, 1);

    auto adapted = call(true);
    ASSERT_EQ(adapted->Value.vt, VT_DISPATCH);
    IDispatch& tally = *adapted->Value.pdispVal;
    EXPECT_EQ(DispatchCall(tally, IdOf(tally, L"twice"), DISPATCH_METHOD, {21}).Value.lVal, 42);
    EXPECT_EQ(TTally::freed, 1) << "the adapter keeps the interface, and with it the object";
    adapted.reset();
    EXPECT_EQ(TTally::freed, 2);
}

}  // namespace
}  // namespace kv
