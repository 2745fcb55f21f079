/*
 * Fits what the user types, pastes or deletes to the mask. KeyDown, KeyPress and HandleMasked
 * catch the input, the mask functions work out a whole new text, and Apply shows it and places the
 * cursor. The mask counts bytes and the window characters, so selections are converted by
 * SelectedPositions and SelectPositions. caretPos_ remembers where the cursor stands, as the
 * window reports only the two ends of a selection. Handlers may free the edit, so code that runs
 * after one tests a weak reference first.
 */
#include "controls/base/KvCustomMaskEdit.h"

namespace kv {
namespace {

constexpr wchar_t kCtrlC = 0x03;
constexpr wchar_t kCtrlV = 0x16;
constexpr wchar_t kCtrlX = 0x18;

}  // namespace

void TKvCustomMaskEdit::SetEditMask(const String& value) {
    if (value == editMask_) return;
    if (IsDesigning() && !IsLoading() && !value.empty()) SetEditText({});
    // The cursor and the bare value are taken while the old mask is still in place, since only
    // that mask can tell the old literals from input.
    const int cursor = HandleAllocated() ? SelectedPositions().Start : 0;
    const String bare = IsMasked() ? RemoveMaskFormat(mask_, GetEditText()) : GetEditText();

    editMask_ = value;
    mask_ = ParseMask(value);
    SetMaxLength(mask_.Size());
    SetEditText(IsMasked() ? FormatMaskText(mask_, bare, mask_.Blank) : bare);
    if (Focused() && !IsDesigning()) SetCursor(cursor);
}

void TKvCustomMaskEdit::SetEditText(const String& value) {
    if (value == GetEditText()) return;
    TKvCustomEdit::SetText(value);
    CheckCursor();
}

String TKvCustomMaskEdit::GetText() const {
    if (!IsMasked()) return GetEditText();
    const String bare = RemoveMaskFormat(mask_, GetEditText());
    return mask_.SaveLiterals ? FormatMaskText(mask_, bare, ' ') : bare;
}

void TKvCustomMaskEdit::SetText(const String& value) {
    if (!IsMasked()) return SetEditText(value);
    const String text =
        mask_.SaveLiterals ? PadInputLiterals(mask_, value) : FormatMaskText(mask_, value, mask_.Blank);
    if (int gap = 0; IsDesigning() && !IsLoading() && !value.empty() && !Validate(text, gap))
        throw EDBEditError{"不正确的输入值"};
    SetEditText(text);
}

bool TKvCustomMaskEdit::Validate(const String& editText, int& position) {
    const std::optional<int> gap = FirstMissingInput(mask_, editText);
    if (gap) position = *gap;
    return !gap;
}

void TKvCustomMaskEdit::ValidateEdit() {
    int gap = 0;
    if (!IsMasked() || !GetModified() || Validate(GetEditText(), gap)) return;
    if (!IsDesigning()) {
        // Focus brings CM_ENTER to HandleEnter, which would store the incomplete text in
        // oldValue_. The flag prevents that, so Escape still returns to the text from before the
        // user's changes.
        const ScopedValue reEntering{reEntering_, true};
        SetFocus();
    }
    SetCursor(gap);
    ValidateError();
}

void TKvCustomMaskEdit::ValidateError() {
    MessageBeep(MB_OK);
    throw EDBEditError{"不正确的输入值。请使用[空格]键来放弃修改"};
}

void TKvCustomMaskEdit::Reset() {
    if (!GetModified()) return;
    // Passes a copy, since HandleTextChanged may assign to oldValue_ while SetEditText is still
    // using its argument.
    SetEditText(String{oldValue_});
    SetModified(false);
}

// Measures the encoded text in front of each offset. If the first character takes two bytes,
// offset 1 becomes position 2.
TKvCustomEdit::TSelection TKvCustomMaskEdit::SelectedPositions() {
    const WideString text = ToWide(GetEditText());
    const auto position = [&](int offset) {
        return static_cast<int>(FromWide(text.substr(0, offset)).size());
    };
    const auto [start, stop] = Selection();
    return {position(start), position(stop)};
}

void TKvCustomMaskEdit::SelectPositions(int anchor, int caret) {
    const String text = GetEditText();
    Select(CharCount(CutToBytes(text, anchor)), CharCount(CutToBytes(text, caret)));
}

int TKvCustomMaskEdit::CharacterEnd(int position) const {
    const String text = GetEditText();
    return position < std::ssize(text) ? position + static_cast<int>(CharSize(text, position)) : position;
}

// The anchor goes behind the character and the caret in front of it: on a one-byte character,
// position 3 selects from 4 back to 3. At the end of the text CharacterEnd answers the position
// itself, which leaves a bare caret.
void TKvCustomMaskEdit::SetCursor(int position) {
    caretPos_ = static_cast<int>(CutToBytes(GetEditText(), std::max(position, 0)).size());
    SelectPositions(IsMasked() ? CharacterEnd(caretPos_) : caretPos_, caretPos_);
}

void TKvCustomMaskEdit::CheckCursor() {
    if (!HandleAllocated() || !IsMasked()) return;
    if (const auto [start, stop] = SelectedPositions(); start == stop) SetCursor(start);
}

void TKvCustomMaskEdit::Apply(const TMaskedText& edited) {
    const Weak<TControl> alive{this};
    if (edited.Text != GetEditText()) {
        SelectAll();
        ReplaceSelection(edited.Text);
    }
    if (alive) SetCursor(edited.Cursor);
}

// A wider selection collapses onto an input position inside it, while a mere cursor moves on.
// Where each position takes one byte of input, a selection from 2 to 5 goes to 4 with Right and to
// 2 with Left; a cursor on 2 goes to 3 or 1.
void TKvCustomMaskEdit::MoveByArrow(bool forward) {
    const auto [start, stop] = SelectedPositions();
    if (stop > CharacterEnd(start))
        SetCursor(forward ? PriorInputPosition(mask_, stop) : NextInputPosition(mask_, start));
    else
        SetCursor(forward ? NextInputPosition(mask_, CharacterEnd(start)) : PriorInputPosition(mask_, start));
}

/// Lets the window grow a mere cursor towards either side.
void TKvCustomMaskEdit::AimSelection(bool forward) {
    // SetCursor leaves the caret on the left, so Shift+Right needs the ends swapped; otherwise the
    // window would shrink the selection instead of growing it.
    const auto [start, stop] = SelectedPositions();
    if (stop == CharacterEnd(start)) forward ? SelectPositions(start, stop) : SelectPositions(stop, start);
}

void TKvCustomMaskEdit::MoveToEdge(int position, bool selecting) {
    if (!selecting) return SetCursor(position);
    // The character at the cursor stays selected in both directions: with caretPos_ 3 on a
    // one-byte character, End anchors at 3 and Home at 4.
    SelectPositions(position > caretPos_ ? caretPos_ : CharacterEnd(caretPos_), position);
    CheckCursor();
}

void TKvCustomMaskEdit::Delete(bool backward) {
    if (!MayEdit()) return;
    auto [start, stop] = SelectedPositions();
    // Backspace on a mere cursor blanks the input position before it: with a literal at 2 and the
    // cursor on 3, that is position 1. If there is none before, nothing happens.
    if (backward && stop <= CharacterEnd(start)) {
        const int prior = PriorInputPosition(mask_, start);
        if (prior >= start) return;
        start = prior;
        stop = prior + 1;
    }
    Apply(BlankPositions(mask_, GetEditText(), start, stop));
}

void TKvCustomMaskEdit::Type(wchar_t character) {
    if (RefuseCharacter(character)) return;
    const auto [start, stop] = SelectedPositions();
    const bool overSelection = stop > CharacterEnd(start);
    // For a mere cursor the range is empty, so the old character is still there if the mask
    // refuses the new one.
    const TMaskedText before = BlankPositions(mask_, GetEditText(), start, overSelection ? stop : start);
    if (const auto edited = TypeCharacter(mask_, before, character)) return Apply(*edited);
    // What was selected beyond the cursor goes even so.
    if (overSelection) Apply(before);
    MessageBeep(MB_OK);
}

void TKvCustomMaskEdit::Paste() {
    if (!MayEdit()) return;
    const WideString text = PastableText(lmSingleLine);
    if (text.empty()) return;
    const auto [start, stop] = SelectedPositions();
    Apply(PasteText(mask_, {BlankPositions(mask_, GetEditText(), start, stop).Text, start}, text));
}

void TKvCustomMaskEdit::KeyDown(WORD& key, TShiftState shift) {
    const Weak<TControl> alive{this};
    TKvCustomEdit::KeyDown(key, shift);
    if (!alive || !IsMasked() || key == 0 || shift.Has(ssAlt)) return;

    // Cases that return leave the key to the window; those that break have dealt with it, and it
    // is cleared below.
    switch (const WORD pressed = key) {
        case VK_LEFT:
        case VK_RIGHT:
            if (shift.Has(ssCtrl)) return;
            if (shift.Has(ssShift)) return AimSelection(pressed == VK_RIGHT);
            MoveByArrow(pressed == VK_RIGHT);
            break;
        case VK_UP:
        case VK_DOWN: break;
        case VK_HOME: MoveToEdge(0, shift.Has(ssShift)); break;
        case VK_END: MoveToEdge(mask_.Size(), shift.Has(ssShift)); break;
        case VK_BACK: Delete(true); break;
        case VK_DELETE:
            if (shift.Has(ssShift)) return;
            Delete(false);
            break;
        default: return CheckCursor();
    }
    key = 0;
}

void TKvCustomMaskEdit::KeyUp(WORD& key, TShiftState shift) {
    const Weak<TControl> alive{this};
    TKvCustomEdit::KeyUp(key, shift);
    if (alive && (key == VK_LEFT || key == VK_RIGHT) && shift.Has(ssCtrl)) CheckCursor();
}

void TKvCustomMaskEdit::KeyPress(wchar_t& key) {
    const Weak<TControl> alive{this};
    TKvCustomEdit::KeyPress(key);
    if (!alive || !IsMasked() || key == 0 || key == kCtrlC || key == kCtrlV || key == kCtrlX) return;

    // Cleared first, so that the window does not insert the character itself. Backspace has
    // already been handled by KeyDown, and the clipboard keys were let through above.
    const wchar_t character = std::exchange(key, 0);
    if (character == VK_ESCAPE) return Reset();
    if (!MayEdit() || character == L'\b') return;
    character == L'\r' ? ValidateEdit() : Type(character);
}

void TKvCustomMaskEdit::WndProc(TMessage& message) {
    if (!IsMasked() || !HandleMasked(message)) TKvCustomEdit::WndProc(message);
}

bool TKvCustomMaskEdit::HandleMasked(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN: btnDownX_ = message.Pos().X; return false;
        case WM_LBUTTONUP: HandleMouseUp(message); return true;
        case WM_SETFOCUS:
            if (InheritedSurvives(message)) CheckCursor();
            return true;
        case WM_CUT: CopyToClipboard(); [[fallthrough]];
        case WM_CLEAR: Delete(false); return true;
        case WM_PASTE: Paste(); return true;
        case CM_ENTER: HandleEnter(message); return true;
        case CM_EXIT:
            if (IsDesigning()) return false;
            // When this throws, the exit does not reach the inherited handling.
            ValidateEdit();
            CheckCursor();
            return false;
        case CM_TEXTCHANGED: HandleTextChanged(message); return true;
        case CM_WANTSPECIALKEY:
            // Escape is claimed only while Reset has something to take back.
            message.Result = message.WParam == VK_ESCAPE && GetModified();
            return message.Result != 0;
        default: return false;
    }
}

bool TKvCustomMaskEdit::InheritedSurvives(TMessage& message) {
    const Weak<TControl> alive{this};
    TKvCustomEdit::WndProc(message);
    return alive;
}

void TKvCustomMaskEdit::HandleMouseUp(TMessage& message) {
    if (!InheritedSurvives(message)) return;
    const auto [start, stop] = SelectedPositions();
    // A drag to the right ends at the selection's stop; a drag to the left or a plain click ends
    // at its start.
    caretPos_ = message.Pos().X > btnDownX_ ? stop : start;
    CheckCursor();
}

void TKvCustomMaskEdit::HandleEnter(TMessage& message) {
    if (!reEntering_) {
        oldValue_ = GetEditText();
        if (!InheritedSurvives(message)) return;
    }
    CheckCursor();
}

void TKvCustomMaskEdit::HandleTextChanged(TMessage& message) {
    if (!InheritedSurvives(message)) return;
    // The new text becomes the one that Reset goes back to.
    oldValue_ = GetEditText();
    if (!HandleAllocated()) return;
    const int start = SelectedPositions().Start;
    if (const int input = NextInputPosition(mask_, start); input != start) SetCursor(input);
}

}  // namespace kv
