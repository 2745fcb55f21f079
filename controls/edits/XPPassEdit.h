#pragma once

#include "controls/edits/XPEditEx.h"

namespace kv {

/// An edit that shows bullets for what is typed, and a readable prompt while it is empty and not focused.
/// The prompt is then its text: a text that equals `Prompt` means no password.
class TXPTilerPassEdit : public TXPTilerEditEx {
public:
    void AfterConstruction() override;

    const String& GetPrompt() const { return prompt_; }
    void SetPrompt(const String& value);
    TFont& PromptFont() { return promptFont_; }
    void SetPromptFont(const TFont& value) { promptFont_.Assign(value); }
    void SetPasswordChar(wchar_t value) override;

protected:
    void WndProc(TMessage& message) override;
    void Loaded() override;
    void DoEnter() override;
    void DoExit() override;

    /// Keeps the font in the symbol character set, which has the bullet.
    virtual void FontChanged(TMessage& message);
    virtual void UpdatePrompt();

private:
    bool HasSecret() const;
    void ShowPrompt();
    void MaskInput();

    String prompt_;
    TFont promptFont_;
    // What comes back when the prompt goes.
    TFont savedFont_;
    wchar_t savedPasswordChar_ = 0;
    bool promptShown_ = false;
    bool applyingPrompt_ = false;
};

}  // namespace kv
