#pragma once

#include "controls/base/KvCustomEdit.h"
#include "platform/rtl/Strings.h"

namespace kv {

/// The lines of a memo as its window wraps them. They are kept nowhere else.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TKvCustomEdit& memo) : memo_{memo} {}

    /// An empty last line does not count.
    int Count() const override;
    /// At most the first 4096 bytes of the line.
    String Get(int index) const override;
    void Put(int index, const String& text) override;
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    void Clear() override { memo_.Clear(); }
    String GetText() const override { return memo_.GetText(); }
    /// Throws `EInvalidOperation` when the window refuses the text.
    void SetText(const String& value) override;

protected:
    void SetUpdateState(bool updating) override;

private:
    /// Negative when there is no such line.
    int LineStart(int index) const;
    int LineEnd(int start) const;
    void Replace(int start, int stop, const String& text);

    TKvCustomEdit& memo_;
};

/// An edit of many lines.
class TKvCustomMemo : public TKvCustomEdit {
public:
    void AfterConstruction() override;

    TStrings& Lines() { return lines_; }
    void SetLines(const TStrings& value) { lines_.Assign(value); }
    TScrollStyle GetScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool GetWordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    /// `X` is the column and `Y` the line.
    virtual TPoint GetCaretPos();
    virtual void SetCaretPos(TPoint value);

    // Without these, the key goes to the form.
    bool WantReturns = true;
    bool WantTabs = false;

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void Loaded() override;
    void KeyPress(wchar_t& key) override;
    TLineMode LineMode() const override { return lmMultiLine; }

private:
    TMemoStrings lines_{*this};
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
};

}  // namespace kv
