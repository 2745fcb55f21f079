/*
 * Drives a sample view form through its counted interfaces and checks lifetime, window state,
 * painting and injected services. TfrmSample appends a word to the static string Events from its
 * hooks, and the tests compare that string, so both the calls and their order are checked. The
 * View fixture creates the form from its class record and holds it twice: `form` is weak and tells
 * whether the object still exists, while `view` is the counted reference whose release destroys
 * it. TakeEvents empties the string between steps, so each comparison covers what happened since
 * the last one.
 */
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "framework/view/f_ShadowFrame.h"
#include "platform/rtl/ClassInfo.h"
#include "tests/support/Desktop.h"
#include "tests/support/TextLogger.h"

namespace kv {
namespace {

/// Tells its story in `Events`, which outlives it.
class TfrmSample : public TQNUIViewForm {
public:
    KV_DESCRIBED

    static inline String Events;

    void RefreshCompany() override { Events += "company "; }
    void UpdateView() override { Events += "update "; }
    // Counts the call and then passes it on, so the form is still raised.
    void BringToFront() override {
        ++Raised;
        TQNUIViewForm::BringToFront();
    }

    int Raised = 0;

protected:
    // The reference returned by Supports is dropped at the end of its statement. A count that
    // falls back to zero during loading must not destroy the half-built form. FormCreate and
    // FormDestroy repeat the same step for their own phases.
    void LoadLayout() override {
        SetBorderStyle(bsNone);
        SetBounds(100, 100, 400, 300);
        ShadowForm = true;
        Supports<IUIView>(this);
    }
    void FormCreate() override {
        Supports<IUIView>(this);
        OnPaint = [](TObject*) {
            // The number of paint messages is not fixed, so a run of paints is recorded once: two
            // paints after "shown " still give "shown paint ".
            if (!Events.ends_with("paint ")) Events += "paint ";
        };
        AfterShow = [](TObject*) { Events += "shown "; };
    }
    void FormDestroy() override {
        Supports<IUIView>(this);
        // The wording shows whether the log is still there at this point; the tests expect plain
        // "destroy ", so services must outlast this hook.
        Events += GetLog() ? "destroy " : "destroy without a log ";
    }
};

// The fixture creates the form from this record, and a test expects it as the category of the
// view's log.
const TClassInfo TfrmSample::Info = Describe<TfrmSample, TQNUIViewForm>("TfrmSample", "ViewTest");

// Records its closing in the view's string, so a test can see that a dying view closes the bar and
// that this comes after FormDestroy.
class TProgressBar : public KVImplements<TKVInterfacedObject, IProgressBar> {
public:
    void Show(int) override {}
    void SetText(const String&) override {}
    void Close() override { TfrmSample::Events += "progress closed "; }
};

// Shows nothing and answers no, so no test waits for a user.
class TDialogBox : public KVImplements<TKVInterfacedObject, IMsgDialogBox> {
public:
    void ShowInfo(const String&, int) override {}
    void ShowWarning(const String&, int) override {}
    void ShowError(const String&, int) override {}
    int ShowConfirm(const String&, int, int) override { return kAnswerNo; }
    int ShowQuestion(const String&, int, int) override { return kAnswerNo; }
    void ShowMessageByCode(int, int) override {}
    void ShowException(const std::exception&) override {}
};

class THotSpots : public Implements<TInterfacedObject, IHotSpotCollector> {};

/// Holds a view as a host does.
class View : public DesktopTest {
protected:
    // Member initialisers run before this body, so whatever the creation of the form recorded is
    // wiped and each test starts with an empty string.
    View() { TfrmSample::Events.clear(); }

    static String TakeEvents() { return std::exchange(TfrmSample::Events, {}); }

    // Must stay declared before `view`, whose initialiser reads it.
    Weak<TfrmSample> form = static_cast<TfrmSample*>(CreateComponent(&TfrmSample::Info, nullptr));
    Ref<IQNUIView> view = Supports<IQNUIView>(form.Get());
};

TEST_F(View, LivesAsLongAsItsReferences) {
    auto plain = Supports<IUIView>(view);
    // The two references are `view` and `plain`.
    EXPECT_EQ(plain->GetRefCount(), 2);
    EXPECT_EQ(plain->GetClassName(), "TfrmSample");
    EXPECT_EQ(plain->GetObject(), form.Get());
    // The handle is read now because the form is gone by the time it is checked.
    const HWND window = plain->GetHandle();
    view = nullptr;
    EXPECT_TRUE(form);
    plain = nullptr;
    EXPECT_FALSE(form);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(TakeEvents(), "destroy ");
}

// A form made by Make or created by another form belongs to that owner. Its count may reach zero,
// or rise and fall again, without destroying it.
TEST_F(View, StaysWithWhoeverMadeItOtherwise) {
    const auto dialog = Make<TfrmSample>();
    dialog->_Release();
    // The script has to exist before ShowModal, which returns only once a result is set.
    const WhenModal script{[](TForm& shown) { shown.ModalResult = mrOk; }};
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->GetRefCount(), 0);

    const auto outer = Make<TForm>();
    Weak<TfrmSample> part;
    outer->Load([&] { part = outer->Create<TfrmSample>(); });
    Supports<IUIView>(part.Get());
    EXPECT_TRUE(part);
}

// The last reference goes while ShowModal is still running on the same object. The form must
// survive until that call has finished with it, and must be gone right after.
TEST_F(View, OutlivesItsLastReferenceUntilItsDialogEnds) {
    const WhenModal script{[&](TForm& shown) {
        view = nullptr;
        ASSERT_TRUE(form);
        shown.ModalResult = mrOk;
    }};
    EXPECT_EQ(view->ShowModal(), mrOk);
    EXPECT_FALSE(form);
}

TEST_F(View, AnswersItsTwoInterfacesAlikeButForUpdate) {
    const auto plain = Supports<IUIView>(view);
    view->SetTitle("客户");
    view->SetLeft(11);
    view->SetTop(22);
    plain->SetWidth(333);
    plain->SetHeight(244);
    EXPECT_EQ(plain->GetTitle(), "客户");
    EXPECT_EQ(form->BoundsRect(), Bounds(11, 22, 333, 244));
    EXPECT_EQ(Bounds(plain->GetLeft(), plain->GetTop(), view->GetWidth(), view->GetHeight()),
              form->BoundsRect());
    // Two requests in a row raise the form once.
    view->SetActive(true);
    plain->SetActive(true);
    EXPECT_EQ(form->Raised, 1);

    ShowAndWait(*form);
    TakeEvents();
    // Gives the final Update something to paint. The first Update, through IUIView, runs
    // UpdateView and records "update "; RefreshCompany adds "company "; the last one, through
    // IQNUIView, paints at once and adds "paint ".
    form->Invalidate();
    plain->Update();
    view->RefreshCompany();
    view->Update();
    EXPECT_EQ(TakeEvents(), "update company paint ");

    // A refused query stops Close but not Hide, which does not ask.
    form->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    view->Close();
    EXPECT_TRUE(plain->GetVisible());
    plain->Hide();
    EXPECT_FALSE(view->GetVisible());
}

TEST_F(View, AsTheMainFormMinimizesTheApplicationInsteadOfItself) {
    const auto other = Make<TfrmSample>();
    other->SetWindowState(wsMinimized);
    EXPECT_EQ(other->GetWindowState(), wsMinimized);

    // Makes the form the main form for this test only; the former value returns at the end of the
    // scope.
    const ScopedValue main{Application().MainForm, Weak<TForm>{form.Get()}};
    view->SetWindowState(wsMinimized);
    EXPECT_EQ(view->GetWindowState(), wsNormal) << "an application that is not shown stays as it is";
    ShowAndWait(*form);
    view->SetWindowState(wsMinimized);
    EXPECT_TRUE(IsIconic(form->Handle()));
    // The main form is the application's own window, so it says so, and the host can bring it back.
    EXPECT_EQ(view->GetWindowState(), wsMinimized);
    view->SetWindowState(wsNormal);
    EXPECT_FALSE(IsIconic(form->Handle()));
    // Goes from minimized straight to maximized, without passing through the normal state.
    view->SetWindowState(wsMinimized);
    view->SetWindowState(wsMaximized);
    EXPECT_TRUE(IsZoomed(form->Handle()));
    view->SetWindowState(wsNormal);
    EXPECT_EQ(view->GetWindowState(), wsNormal);
}

TEST_F(View, HasAGreyCoverThatTellsOfClicksAndGoesOnADoubleClick) {
    const auto cover = Make<TfrmGrayForm>();
    EXPECT_EQ(cover->GetCaption(), "frmGrayForm");
    EXPECT_EQ(cover->GetBorderStyle(), bsNone);
    // 10526880 is 0xA0A0A0: equal parts of red, green and blue, hence grey.
    EXPECT_EQ(cover->GetColor(), 10526880);
    EXPECT_EQ(TPoint(cover->ClientWidth(), cover->ClientHeight()), TPoint(854, 462));
    TObject* told = nullptr;
    cover->OnCoverClick = [&](TObject* sender) { told = sender; };
    ShowAndWait(*cover);
    BYTE alpha = 0;
    GetLayeredWindowAttributes(cover->Handle(), nullptr, &alpha, nullptr);
    // 180 of 255 is about 71 % opaque.
    EXPECT_EQ(alpha, 180);
    EXPECT_TRUE(GetWindowLongW(cover->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    Click(*cover);
    EXPECT_EQ(told, cover.get());
    DoubleClick(*cover);
    EXPECT_FALSE(cover->GetVisible());
}

struct IWizardView : IUIView {
    KV_INTERFACE(IWizardView, IUIView, "{6F0B6C51-3D0E-4C55-9A59-0D6B7C1E2A47}");

    virtual int StepCount() = 0;
};

// Adds one more interface to a finished view class; only the new method needs a body.
class TfrmWizard : public ViewImplements<TfrmSample, IWizardView> {
public:
    int StepCount() override { return 3; }
};

TEST_F(View, CanAnswerAFurtherViewInterface) {
    // Ownership passes from the pointer to the count: after release, the references taken here
    // alone keep the wizard alive.
    const auto wizard = Supports<IWizardView>(Make<TfrmWizard>().release());
    const auto product = Supports<IQNUIView>(wizard);
    wizard->SetTitle("向导");
    EXPECT_EQ(product->GetTitle(), "向导");
    EXPECT_EQ(Supports<IWizardView>(product)->StepCount(), 3);
    // The interface used decides what Update does, although IWizardView inherits it from IUIView.
    // Through `wizard` nothing is recorded; through IUIView of the same object UpdateView runs.
    wizard->Update();
    EXPECT_EQ(TakeEvents(), "");
    Supports<IUIView>(wizard)->Update();
    EXPECT_EQ(TakeEvents(), "update ");
}

TEST_F(View, TakesItsServicesByNameAndLetsGoOfThem) {
    EXPECT_FALSE(form->ShadowForm) << "a layout cannot ask for the shadow";
    EXPECT_EQ(form->GetLog()->Category, &TfrmSample::Info);
    const std::shared_ptr<TLogUtils> log = Make<TLogUtils>(&TObject::Info);
    const auto logger = MakeRef<TTextLogger>();
    log->SetLogger(logger);
    const Ref<IProgressBar> progress = MakeRef<TProgressBar>();
    const Ref<IMsgDialogBox> dialogs = MakeRef<TDialogBox>();
    const auto hotSpots = MakeRef<THotSpots>();
    TObject& object = *view->GetObject();
    SetPropValue(object, "Log", ToVariant(log));
    SetPropValue(object, "progressbar", ToVariant(progress));
    SetPropValue(object, "MsgDialogBox", ToVariant(dialogs));
    SetPropValue(object, "HotSpotMgr", ToVariant(Ref<IHotSpotCollector>{hotSpots}));
    SetPropValue(object, "ImeName", String{"中文(简体) - 微软拼音"});
    SetPropValue(object, "ShadowForm", true);
    SetPropValue(object, "Title", String{"商品"});
    // The same log is handed over a second time, and its text must still hold a single
    // "TfrmSample:".
    form->SetLog(log);
    EXPECT_EQ(form->GetLog(), log);
    EXPECT_EQ(logger->Text, "TfrmSample:");
    EXPECT_EQ(form->MsgDialogBox, dialogs);
    EXPECT_EQ(form->HotSpotMgr.Get(), hotSpots.Get());
    EXPECT_EQ(form->ImeName, "中文(简体) - 微软拼音");
    EXPECT_TRUE(form->ShadowForm);
    EXPECT_EQ(VariantToString(InvokeMethod(object, "GetTitle")), "商品");

    view = nullptr;
    EXPECT_EQ(TakeEvents(), "destroy progress closed ");
    // A count of one means that only the test's own reference is left; a service the view had kept
    // would show two.
    EXPECT_EQ(log.use_count(), 1);
    EXPECT_EQ(progress->GetRefCount(), 1);
    EXPECT_EQ(dialogs->GetRefCount(), 1);
    EXPECT_EQ(hotSpots->RefCount(), 1);
}

TEST_F(View, LeavesNoWindowTimerOrPictureWhenDroppedWhileShown) {
    form->ShadowForm = true;
    // Switching the shadow on appends its component, so it is the last one as long as nothing else
    // is added in between.
    const auto& shadow = dynamic_cast<const TFormShadow&>(*form->Components().back());
    view->Show();
    WaitUntil([&] { return IsWindowVisible(shadow.WindowIfAny()) && !shadow.ShadowBitmap().Empty(); });
    // Both handles are copied before the release, since `shadow` refers to an object that dies
    // with the form.
    const HWND windows[] = {form->Handle(), shadow.WindowIfAny()};
    view = nullptr;
    EXPECT_FALSE(form);
    for (const HWND window : windows) EXPECT_FALSE(IsWindow(window));
    // The fixture then counts the handles, timers and bitmaps that are left.
}

TEST_F(View, FiresAfterShowOncePaintedAtEveryShow) {
    for (int round = 0; round < 2; ++round) {
        view->Show();
        WaitUntil([] { return TfrmSample::Events.find("shown") != String::npos; });
        // Only the beginning is compared, because another paint may follow before the wait ends.
        EXPECT_TRUE(TakeEvents().starts_with("paint shown ")) << round;
        view->Hide();
    }
}

TEST_F(View, IsNotTouchedWhenFreedBeforeAfterShow) {
    const auto other = Make<TForm>();
    other->SetWindowProc([&, inherited = other->GetWindowProc()](TMessage& message) {
        // The posted message is handled after Show has returned, so the form dies while its
        // AfterShow is still due. The event must then be dropped and not reach a dead object.
        if (message.Msg == WM_APP) view = nullptr;
        inherited(message);
    });
    view->Show();
    other->Post(WM_APP);
    WaitUntil([&] { return !form; });
    EXPECT_EQ(TakeEvents().find("shown"), String::npos);
}

TEST_F(View, StaysUsableWhenLoadingFails) {
    form->AfterShow = [](TObject*) { throw Exception{"查询失败"}; };
    ShowAndWait(*form);
    EXPECT_EQ(TakeErrors(), TStringDynArray{"查询失败"});
    // The exception must not leave an extra reference behind, or the view would outlive its
    // holder.
    EXPECT_EQ(view->GetRefCount(), 1);
    view->Close();
    EXPECT_FALSE(view->GetVisible());
}

TEST_F(View, GivesWayWhenTheSessionEnds) {
    // Ending the session sets Terminated, so the old value is put back for the tests that follow.
    const ScopedValue running{Application().Terminated, false};
    const WhenModal script{[](TForm& shown) { EXPECT_EQ(shown.Send(WM_QUERYENDSESSION), 1); }};
    EXPECT_EQ(view->ShowModal(), mrCancel);
    WaitUntil([] { return Application().Terminated; });
}

}  // namespace
}  // namespace kv
