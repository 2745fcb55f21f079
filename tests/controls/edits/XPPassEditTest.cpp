/*
 * Follows a password edit that shows a prompt as its own text while it is empty and unfocused. The
 * fixture creates it inside a form load and keeps the focus on another edit. Two helpers name the
 * states between which focus, code and prompt changes move it: prompt or mask.
 */
#include "controls/edits/XPPassEdit.h"

#include "tests/support/Desktop.h"

namespace kv {
namespace {

constexpr auto kPrompt = "请输入口令";

class PassEdit : public FormTest {
protected:
    PassEdit() {
        other.SetFocus();
        form->Load([this] {
            edit = &Add<TXPTilerPassEdit>({10, 50, 210, 75});
            edit->SetPrompt(kPrompt);
        });
    }

    bool IsMasked() {
        // Both halves matter: without a symbol font the mask would show as the plain letter l.
        return edit->Send(EM_GETPASSWORDCHAR) == L'l' && edit->Font().GetCharset() == SYMBOL_CHARSET;
    }

    bool ShowsPrompt() {
        // While the prompt shows, GetText returns it, so the text alone does not tell a prompt
        // from input.
        return edit->GetText() == kPrompt && !edit->Send(EM_GETPASSWORDCHAR) &&
               edit->Font() == edit->PromptFont();
    }

    TXPTilerEditEx& other = Add<TXPTilerEditEx>({10, 10, 210, 35});
    TXPTilerPassEdit* edit = nullptr;
};

TEST_F(PassEdit, PromptsWhileEmptyAndNotFocused) {
    EXPECT_TRUE(ShowsPrompt());
    Click(*edit);
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_TRUE(IsMasked());
    EXPECT_EQ(edit->Font().GetColor(), clWindowText);
    PressKey(VK_TAB);
    EXPECT_TRUE(ShowsPrompt());

    PressKey(VK_TAB);
    TypeText("口令1");
    PressKey(VK_TAB);
    EXPECT_EQ(edit->GetText(), "口令1");
    EXPECT_TRUE(IsMasked());
}

TEST_F(PassEdit, MasksAPasswordThatCodePutsInThePromptsPlace) {
    edit->SetText("secret");
    EXPECT_TRUE(IsMasked());
    // Entering clears a prompt, but must not clear text that code has set.
    PressKey(VK_TAB);
    EXPECT_EQ(edit->GetText(), "secret");
}

TEST_F(PassEdit, MasksInputAfterThePromptWasWithdrawn) {
    edit->SetPrompt("");
    PressKey(VK_TAB);
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_TRUE(IsMasked());
}

TEST_F(PassEdit, ComesBackToItsFontButNotToANewColour) {
    edit->SetFocus();
    edit->Font().SetHeight(-15);
    edit->Font().SetColor(clRed);
    edit->Font().SetCharset(ANSI_CHARSET);
    // The symbol character set comes back at once, since the mask depends on it. Height survives
    // the round trip through the prompt font, but the colour returns to clWindowText.
    EXPECT_TRUE(IsMasked());
    other.SetFocus();
    edit->SetFocus();
    EXPECT_EQ(edit->Font().GetHeight(), -15);
    EXPECT_EQ(edit->Font().GetColor(), clWindowText);
}

}  // namespace
}  // namespace kv
