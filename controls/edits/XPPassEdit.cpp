/*
 * Switches one edit between a masked look and a prompt look, where the prompt is the actual text.
 * ShowPrompt and MaskInput make the switch and record it in promptShown_. The saved font and
 * password character hold the masked look, and applyingPrompt_ keeps ShowPrompt's own changes from
 * overwriting them.
 */
#include "controls/edits/XPPassEdit.h"

namespace kv {
namespace {

constexpr TColor kPromptGrey = 0x9A9A9A;
constexpr wchar_t kSymbolBullet = L'l';

}  // namespace

void TXPTilerPassEdit::AfterConstruction() {
    TXPTilerEditEx::AfterConstruction();
    // Copied before the edit's font goes over to the symbol character set, in which the prompt
    // would be unreadable.
    promptFont_ = Font();
    promptFont_.SetColor(kPromptGrey);
    promptFont_.OnChange = [this] { UpdatePrompt(); };
    Font().SetCharset(SYMBOL_CHARSET);
    SetPasswordChar(kSymbolBullet);
    savedFont_ = Font();
}

void TXPTilerPassEdit::SetPrompt(const String& value) {
    if (value == prompt_) return;
    UpdatePrompt();
    prompt_ = value;
}

void TXPTilerPassEdit::SetPasswordChar(wchar_t value) {
    if (value == GetPasswordChar() || (IsLoading() && !GetPasswordChar())) return;
    if (!applyingPrompt_) savedPasswordChar_ = value;
    TXPTilerEditEx::SetPasswordChar(value);
}

bool TXPTilerPassEdit::HasSecret() const {
    const String text = GetText();
    return !text.empty() && text != prompt_;
}

void TXPTilerPassEdit::UpdatePrompt() {
    if (!HasSecret()) Invalidate();
}

void TXPTilerPassEdit::ShowPrompt() {
    SetText(prompt_);
    const ScopedValue applying{applyingPrompt_, true};
    Font().Assign(promptFont_);
    SetPasswordChar(0);
    promptShown_ = true;
}

void TXPTilerPassEdit::MaskInput() {
    // Cleared first, so a text change during the calls below does not lead back here.
    promptShown_ = false;
    Font().Assign(savedFont_);
    SetPasswordChar(savedPasswordChar_);
    Invalidate();
}

void TXPTilerPassEdit::FontChanged(TMessage& message) {
    if (applyingPrompt_) return TXPTilerEditEx::WndProc(message);
    // This is a change of the font too, and leads here again.
    if (Font().GetCharset() != SYMBOL_CHARSET) return Font().SetCharset(SYMBOL_CHARSET);

    TXPTilerEditEx::WndProc(message);
    // A new font is adopted for the masked look except for its colour, which stays that of the
    // saved font.
    const TColor color = savedFont_.GetColor();
    savedFont_ = Font();
    savedFont_.SetColor(color);
}

void TXPTilerPassEdit::WndProc(TMessage& message) {
    if (message.Msg == CM_FONTCHANGED) return FontChanged(message);
    // A password that code puts in the prompt's place must not be readable.
    if (message.Msg == CM_TEXTCHANGED && promptShown_ && HasSecret()) MaskInput();
    TXPTilerEditEx::WndProc(message);
}

void TXPTilerPassEdit::DoEnter() {
    const Weak<TControl> alive{this};
    TXPTilerEditEx::DoEnter();
    // Without a prompt, set or still shown, the look was not switched and nothing has to come
    // back.
    if (!alive || (prompt_.empty() && !promptShown_)) return;
    // What is shown may be an earlier prompt.
    if (promptShown_ || !HasSecret()) Clear();
    MaskInput();
}

void TXPTilerPassEdit::DoExit() {
    const Weak<TControl> alive{this};
    TXPTilerEditEx::DoExit();
    if (alive && !prompt_.empty() && !HasSecret()) ShowPrompt();
}

void TXPTilerPassEdit::Loaded() {
    TXPTilerEditEx::Loaded();
    if (prompt_.empty()) return;
    if (GetText().empty()) SetText(prompt_);
    // Entering or leaving is replayed, so that font, mask and prompt fit the focus as it is after
    // loading.
    Focused() ? DoEnter() : DoExit();
}

}  // namespace kv
