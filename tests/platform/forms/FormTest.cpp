#include <gmock/gmock.h>

#include "tests/support/Desktop.h"

namespace kv {
namespace {

using testing::ElementsAre;

class Forms : public FormTest {
protected:
    TWinControl& AddStop(const String& name, TWinControl* parent = nullptr, bool tabStop = true) {
        auto& control = Add<TCustomControl>({0, 0, 50, 50}, parent);
        control.SetName(name);
        control.TabStop = tabStop;
        control.OnEnter = [this, name](TObject*) { events.push_back("+" + name); };
        control.OnExit = [this, name](TObject*) { events.push_back("-" + name); };
        return control;
    }

    static String Focus() { return FindControl(GetFocus()) ? FindControl(GetFocus())->GetName() : "nobody"; }

    ~Forms() override { form.reset(); }

    TStringDynArray events;
};

TEST_F(Forms, TabWalksTheUsableStopsInOrderAndGoesRound) {
    AddStop("a");
    auto& group = AddStop("group", nullptr, false);
    AddStop("c", &group);
    AddStop("b", &group).SetTabOrder(0);
    AddStop("disabled").SetEnabled(false);
    AddStop("hidden").Hide();

    for (const char* next : {"a", "b", "c", "a"}) {
        PressKey(VK_TAB);
        EXPECT_EQ(Focus(), next);
    }
    EXPECT_THAT(events, ElementsAre("+a", "-a", "+group", "+b", "-b", "+c", "-c", "-group", "+a"));
    PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(Focus(), "c");
}

TEST_F(Forms, AnExitHandlerCanKeepTheFocus) {
    auto& strict = AddStop("strict");
    AddStop("other");
    strict.SetFocus();
    strict.OnExit = [&](TObject*) { strict.SetFocus(); };
    PressKey(VK_TAB);
    EXPECT_EQ(Focus(), "strict");
    EXPECT_THAT(events, ElementsAre("+strict", "+strict"));
}

TEST_F(Forms, NestedModalFormsBlockTheOthersAndGiveTheFocusBack) {
    AddStop("first");
    AddStop("second").SetFocus();
    const auto dialog = Make<TForm>(), question = Make<TForm>();
    AddStop("one", dialog.get());
    AddStop("two", dialog.get());
    question->OnEscape = [&](TObject*) { question->Close(); };

    const WhenModal inDialog{[&](TForm&) {
        EXPECT_FALSE(IsWindowEnabled(form->Handle()));
        PressKey(VK_TAB);
        const WhenModal inQuestion{[&](TForm&) {
            EXPECT_FALSE(IsWindowEnabled(dialog->Handle()));
            PressKey(VK_ESCAPE);
            EXPECT_EQ(question->ModalResult, mrCancel);
        }};
        EXPECT_EQ(question->ShowModal(), mrCancel);
        EXPECT_EQ(Focus(), "two");
        EXPECT_FALSE(IsWindowEnabled(form->Handle()));
        dialog->ModalResult = mrOk;
    }};
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    EXPECT_EQ(Focus(), "second");
}

TEST_F(Forms, AModalFormMayRefuseToCloseOrBeFreed) {
    auto dialog = Make<TForm>();
    dialog->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    const WhenModal refused{[](TForm& shown) { shown.ModalResult = mrOk; }};
    const WhenModal stillOpen{[&](TForm&) { dialog.reset(); }};
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(Forms, APageKeepsItsContentsOutsideItsParent) {
    const auto page = Make<TForm>();
    auto& field = AddStop("field", page.get());
    int shows = 0;
    page->OnShow = [&](TObject*) { ++shows; };
    for (const char* text : {"发票", "税号"}) {
        page->SetParent(form.get());
        page->SetAlign(alClient);
        page->Show();
        EXPECT_EQ(page->GetClientRect(), form->GetClientRect());
        PressKey(VK_TAB);
        EXPECT_EQ(Focus(), "field");
        SetWindowTextW(field.Handle(), ToWide(text).c_str());
        page->Hide();
        page->SetParent(nullptr);
        EXPECT_FALSE(field.HandleAllocated());
        EXPECT_EQ(field.GetText(), text);
    }
    EXPECT_EQ(shows, 2);
    EXPECT_THAT(events, ElementsAre("+field", "-field", "+field", "-field"));
}

TEST_F(Forms, ATimerRepeatsUntilItsHandlerFreesIt) {
    const Weak<TTimer> timer = form->Create<TTimer>();
    int ticks = 0;
    timer->OnTimer = [&](TObject* sender) {
        if (++ticks == 3) sender->Free();
    };
    timer->Start(1);
    WaitUntil([&] { return !timer; });
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace kv
