#pragma once

#include "controls/base/EditInput.h"
#include "controls/base/KvCustomControl.h"

namespace kv {

/// The system's edit, holding one line of text that is centred vertically. Offsets count characters.
///
/// Only a multi-line window lets its text be placed, so that is what the edit creates. But such a window
/// ignores the password character: an edit that has had one is single-line, with a client area that is no
/// larger than the text.
class TKvCustomEdit : public TKvWinControl {
public:
    TKvCustomEdit();
    void AfterConstruction() override;

    TAlignment GetAlignment() const { return alignment_; }
    virtual void SetAlignment(TAlignment value);
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    TEditCharCase GetCharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    bool GetHideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    bool GetOEMConvert() const { return oemConvert_; }
    void SetOEMConvert(bool value);
    /// The number of characters that the user can enter; 0 is no limit.
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    wchar_t GetPasswordChar() const { return passwordChar_; }
    virtual void SetPasswordChar(wchar_t value);
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    /// The user has changed the text since it was last set.
    bool GetModified() const;
    void SetModified(bool value);

    virtual int GetSelStart() { return Selection().Start; }
    virtual void SetSelStart(int value) { Select(value, value); }
    virtual int GetSelLength();
    virtual void SetSelLength(int value);
    virtual String GetSelText();
    /// Copies as much of the selection as fits, and a terminator. Answers the number of bytes without it.
    virtual int GetSelTextBuf(char* buffer, int size);
    void SelectAll() { Select(0, -1); }
    void CopyToClipboard() { Send(WM_COPY); }
    virtual void Clear() { SetText({}); }

    void SetAutoSize(bool value) override;
    void SetParent(TWinControl* value) override;
    void Invalidate() override;

    bool AutoSelect = true;
    /// Fires once for each change of the text, by the user or by code.
    TNotifyEvent OnChange;

protected:
    struct TSelection {
        int Start, Stop;
    };

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void PaintWindow(HDC dc) override;
    /// The height follows the font by `AdjustHeight`, never the children.
    bool CanAutoSize(TSize& /*size*/) override { return true; }

    virtual void Change();
    virtual TLineMode LineMode() const { return lmSingleLine; }
    virtual void DoSetMaxLength(int value) { Send(EM_LIMITTEXT, value); }
    virtual void AdjustHeight();
    /// Where the text goes in `area`, which is all that the system's border and scroll bars leave.
    virtual TRect EditRect(TRect area) const;
    /// Hands `EditRect` to the window.
    virtual void UpdateEditRect();
    /// Draws over the edge of that same area, after the text.
    virtual void DrawSideLines(TCanvas& /*canvas*/, const TRect& /*area*/) {}

    /// The height of a line in the font.
    int TextHeight() const;
    TSelection Selection();
    void Select(int anchor, int caret) { Send(EM_SETSEL, anchor, caret); }
    /// Counts as the user's change, but cannot be undone.
    void ReplaceSelection(StringView text);

private:
    friend class TMemoStrings;

    void UpdateHeight();
    void HandleEnter(TMessage& message);
    void HandleFontChanged(TMessage& message);
    void HandleCtl3DChanged(TMessage& message);

    /// The messages by which a single-line window makes its margins part of the edit.
    bool HandleMargins(TMessage& message);
    TRect LineRect(const TRect& area) const;
    void PaintMargins();

    TAlignment alignment_ = taLeftJustify;
    TBorderStyle borderStyle_ = bsSingle;
    TEditCharCase charCase_ = ecNormal;
    bool hideSelection_ = true;
    bool oemConvert_ = false;
    int maxLength_ = 0;
    wchar_t passwordChar_ = 0;
    bool readOnly_ = false;
    bool modified_ = false;
    bool singleLineWindow_ = false;
    /// Of a single-line window: the inside of the system's border, measured from the window's corner.
    TRect innerArea_{};
    /// The window's own reports of a change are not passed on.
    bool silent_ = false;
};

}  // namespace kv
