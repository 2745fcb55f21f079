/*
 * Reads and edits a memo's lines directly in its window, so wrapped lines count as lines. A line
 * index becomes a character offset through LineStart and LineEnd, and edits select such a range
 * and replace it. The memo itself adds the wrapping and scroll bar styles, and decides whether
 * Enter and Tab stay with it or go to the form.
 */
#include "controls/base/KvCustomMemo.h"

#include "platform/rtl/Exception.h"

namespace kv {
namespace {

constexpr TSize kDefaultSize{185, 89};
constexpr int kLineLimit = 4096;
constexpr auto kLineBreak = "\r\n";
// Indexed by TScrollStyle, so the entries must keep the order of its values.
constexpr DWORD kScrollStyles[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};

bool SetWindowContents(TWinControl& memo, StringView text) {
    return memo.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str())) > 0;
}

}  // namespace

int TMemoStrings::LineStart(int index) const {
    // EM_LINEINDEX takes -1 to mean the line with the caret, so negative indexes must not get
    // through.
    return index < 0 ? -1 : static_cast<int>(memo_.Send(EM_LINEINDEX, index));
}

int TMemoStrings::LineEnd(int start) const {
    // EM_LINELENGTH expects the offset of a character in the line, not the line's index.
    return start + static_cast<int>(memo_.Send(EM_LINELENGTH, start));
}

void TMemoStrings::Replace(int start, int stop, const String& text) {
    memo_.Select(start, stop);
    memo_.ReplaceSelection(text);
}

int TMemoStrings::Count() const {
    if (!memo_.HandleAllocated() && memo_.GetText().empty()) return 0;
    const auto count = static_cast<int>(memo_.Send(EM_GETLINECOUNT));
    const int lastStart = LineStart(count - 1);
    // The window reports at least one line, even without text. "a" and a line break make two
    // lines, the last one empty, so the answer is 1; an empty window gives 0.
    return LineEnd(lastStart) == lastStart ? count - 1 : count;
}

String TMemoStrings::Get(int index) const {
    // The first element tells the window the size of the buffer.
    WideString line(kLineLimit, kLineLimit);
    line.resize(memo_.Send(EM_GETLINE, index, reinterpret_cast<LPARAM>(line.data())));
    return String{CutToBytes(FromWide(line), kLineLimit)};
}

void TMemoStrings::Put(int index, const String& text) {
    if (const int start = LineStart(index); start >= 0) Replace(start, LineEnd(start), text);
}

// An existing line is pushed down. An index just past the last line has no start, so the break
// goes in front: inserting "b" at 1 after a lone "a" adds a break and "b" at offset 1.
void TMemoStrings::Insert(int index, const String& text) {
    if (const int start = LineStart(index); start >= 0) return Replace(start, start, text + kLineBreak);
    const int previous = LineStart(index - 1);
    if (previous < 0) return;
    if (const int end = LineEnd(previous); end > previous) Replace(end, end, kLineBreak + text);
}

void TMemoStrings::Delete(int index) {
    const int start = LineStart(index);
    if (start < 0) return;
    const int next = LineStart(index + 1);
    // The last line has no next one, so only its text goes. The break before it stays, leaving an
    // empty last line that Count ignores.
    Replace(start, next < 0 ? LineEnd(start) : next, {});
}

void TMemoStrings::SetText(const String& value) {
    const String text = AdjustLineBreaks(value);
    if (!memo_.HandleAllocated()) return memo_.SetText(text);
    if (text == GetText()) return;
    if (!SetWindowContents(memo_, text)) throw EInvalidOperation{"文本超出了文本框的容量"};
    // The text went straight to the window, so the memo has to be told of the change here.
    memo_.Perform(CM_TEXTCHANGED);
}

void TMemoStrings::SetUpdateState(bool updating) {
    if (!memo_.HandleAllocated()) return;
    memo_.Send(WM_SETREDRAW, !updating);
    if (updating) return;
    // Allowing a window to redraw also shows it.
    memo_.Perform(CM_SHOWINGCHANGED);
    memo_.Repaint();
}

void TKvCustomMemo::AfterConstruction() {
    TKvCustomEdit::AfterConstruction();
    // Must come before SetBounds, or the height would follow the font instead of the default size.
    SetAutoSize(false);
    SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TKvCustomMemo::SetScrollBars(TScrollStyle value) {
    // CreateParams turns this into a window style, so the window is created anew to apply it.
    if (Changes(scrollBars_, value)) RecreateWnd();
}

void TKvCustomMemo::SetWordWrap(bool value) {
    if (Changes(wordWrap_, value)) RecreateWnd();
}

TPoint TKvCustomMemo::GetCaretPos() {
    const int caret = Selection().Stop;
    const auto line = static_cast<int>(Send(EM_LINEFROMCHAR, caret));
    return {caret - static_cast<int>(Send(EM_LINEINDEX, line)), line};
}

void TKvCustomMemo::SetCaretPos(TPoint value) {
    SetSelStart(static_cast<int>(Send(EM_LINEINDEX, value.Y)) + value.X);
}

void TKvCustomMemo::CreateParams(TCreateParams& params) {
    TKvCustomEdit::CreateParams(params);
    // A multi-line edit wraps its lines only without this style.
    if (wordWrap_) params.Style &= ~ES_AUTOHSCROLL;
    params.Style |= kScrollStyles[scrollBars_];
}

void TKvCustomMemo::CreateWindowHandle(const TCreateParams& params) {
    // A window's title cannot be as long as a memo's text.
    TCreateParams untitled = params;
    untitled.Caption.clear();
    TKvCustomEdit::CreateWindowHandle(untitled);
    SetWindowContents(*this, params.Caption);
}

void TKvCustomMemo::Loaded() {
    TKvCustomEdit::Loaded();
    SetModified(false);
}

void TKvCustomMemo::WndProc(TMessage& message) {
    TKvCustomEdit::WndProc(message);
    if (message.Msg != WM_GETDLGCODE) return;
    message.Result = WantTabs ? message.Result | DLGC_WANTTAB : message.Result & ~DLGC_WANTTAB;
    if (!WantReturns) message.Result &= ~DLGC_WANTALLKEYS;
}

void TKvCustomMemo::KeyPress(wchar_t& key) {
    const bool wantReturns = WantReturns;  // the handler may free the memo
    TKvCustomEdit::KeyPress(key);
    if (key == L'\r' && !wantReturns) key = 0;
}

}  // namespace kv
