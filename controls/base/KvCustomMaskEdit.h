#pragma once

#include "controls/base/KvCustomEdit.h"
#include "platform/mask/EditMask.h"

namespace kv {

/// An edit that is filled in position by position under a mask (see EditMask.h), and cannot be left while a
/// required position is empty. The character at the cursor is shown selected. Without a mask it is a plain
/// edit.
class TKvCustomMaskEdit : public TKvCustomEdit {
public:
    const String& GetEditMask() const { return editMask_; }
    /// Keeps the value, as far as the new mask has room for it.
    void SetEditMask(const String& value);
    bool IsMasked() const { return !editMask_.empty(); }

    /// What the window shows, literals and blanks included.
    String GetEditText() const { return TKvCustomEdit::GetText(); }
    void SetEditText(const String& value);
    /// The value: without blanks, and without literals unless the mask saves them.
    String GetText() const override;
    void SetText(const String& value) override;

    /// Throws `EDBEditError`, with the cursor on the gap, when the user has left the text incomplete.
    virtual void ValidateEdit();

protected:
    void WndProc(TMessage& message) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void KeyPress(wchar_t& key) override;

    virtual bool EditCanModify() { return true; }
    /// Takes back what the user has changed since entering.
    virtual void Reset();
    /// When false, `position` is the first gap in the edit text.
    virtual bool Validate(const String& editText, int& position);
    virtual void ValidateError();

    // Positions are the mask's, so they count bytes.
    void SetCursor(int position);
    /// Turns a bare caret into a cursor.
    void CheckCursor();

private:
    TSelection SelectedPositions();
    void SelectPositions(int anchor, int caret);
    /// Where the character at `position` ends.
    int CharacterEnd(int position) const;
    bool MayEdit() { return EditCanModify() && !GetReadOnly(); }
    /// Shows the result of the user's input.
    void Apply(const TMaskedText& edited);

    void MoveByArrow(bool forward);
    void AimSelection(bool forward);
    void MoveToEdge(int position, bool selecting);
    void Delete(bool backward);
    void Type(wchar_t character);
    void Paste();

    bool HandleMasked(TMessage& message);
    /// The standard handling. False when a handler freed the edit meanwhile.
    bool InheritedSurvives(TMessage& message);
    void HandleMouseUp(TMessage& message);
    void HandleEnter(TMessage& message);
    void HandleTextChanged(TMessage& message);

    String editMask_;
    TEditMask mask_;
    int caretPos_ = 0;
    int btnDownX_ = 0;
    String oldValue_;
    /// The focus is coming back because the text is incomplete.
    bool reEntering_ = false;
};

}  // namespace kv
