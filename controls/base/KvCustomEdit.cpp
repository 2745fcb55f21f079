#include "controls/base/KvCustomEdit.h"

namespace kv {
namespace {

constexpr TSize kDefaultSize{130, 25};
constexpr int kTextInset = 4;
// What the automatic height adds to the text's, in border lines.
constexpr int kSunkenExtraHeight = 8;
constexpr int kFlatExtraHeight = 6;

constexpr DWORD kAlignmentStyles[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
constexpr DWORD kCharCaseStyles[] = {0, ES_UPPERCASE, ES_LOWERCASE};

}  // namespace

TKvCustomEdit::TKvCustomEdit() {
    ControlStyle = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
    TabStop = true;
}

void TKvCustomEdit::AfterConstruction() {
    TKvWinControl::AfterConstruction();
    SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
    SetParentColor(false);
    SetAutoSize(true);
}

void TKvCustomEdit::SetAlignment(TAlignment value) {
    if (Changes(alignment_, value)) RecreateWnd();
}

void TKvCustomEdit::SetBorderStyle(TBorderStyle value) {
    if (!Changes(borderStyle_, value)) return;
    UpdateHeight();
    RecreateWnd();
}

void TKvCustomEdit::SetCharCase(TEditCharCase value) {
    if (Changes(charCase_, value)) RecreateWnd();
}

void TKvCustomEdit::SetHideSelection(bool value) {
    if (Changes(hideSelection_, value)) RecreateWnd();
}

void TKvCustomEdit::SetOEMConvert(bool value) {
    if (Changes(oemConvert_, value)) RecreateWnd();
}

void TKvCustomEdit::SetMaxLength(int value) {
    if (Changes(maxLength_, value) && HandleAllocated()) DoSetMaxLength(value);
}

void TKvCustomEdit::SetPasswordChar(wchar_t value) {
    if (!Changes(passwordChar_, value)) return;
    if (Changes(singleLineWindow_, true)) return RecreateWnd();
    if (HandleAllocated()) Send(EM_SETPASSWORDCHAR, value);
    Invalidate();
}

void TKvCustomEdit::SetReadOnly(bool value) {
    if (!Changes(readOnly_, value) || !HandleAllocated()) return;
    Send(EM_SETREADONLY, value);
    RedrawFrame();
}

bool TKvCustomEdit::GetModified() const {
    return HandleAllocated() ? SendMessageW(WindowIfAny(), EM_GETMODIFY, 0, 0) != 0 : modified_;
}

void TKvCustomEdit::SetModified(bool value) {
    modified_ = value;
    if (HandleAllocated()) Send(EM_SETMODIFY, value);
}

TKvCustomEdit::TSelection TKvCustomEdit::Selection() {
    DWORD start = 0, stop = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    return {static_cast<int>(start), static_cast<int>(stop)};
}

int TKvCustomEdit::GetSelLength() {
    const auto [start, stop] = Selection();
    return stop - start;
}

void TKvCustomEdit::SetSelLength(int value) {
    const int start = Selection().Start;
    Select(start, start + value);
    Send(EM_SCROLLCARET);
}

String TKvCustomEdit::GetSelText() {
    const auto [start, stop] = Selection();
    return start == stop ? String{} : FromWide(ToWide(WindowText(Handle())).substr(start, stop - start));
}

int TKvCustomEdit::GetSelTextBuf(char* buffer, int size) {
    if (size <= 0) return 0;
    const String selected = GetSelText();
    const std::size_t count = CutToBytes(selected, size - 1).copy(buffer, size - 1);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void TKvCustomEdit::ReplaceSelection(StringView text) {
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

void TKvCustomEdit::SetAutoSize(bool value) {
    if (value == GetAutoSize()) return;
    TKvWinControl::SetAutoSize(value);
    UpdateHeight();
}

void TKvCustomEdit::SetParent(TWinControl* value) {
    TKvWinControl::SetParent(value);
    UpdateEditRect();
}

void TKvCustomEdit::Invalidate() {
    TKvWinControl::Invalidate();
    if (singleLineWindow_ && HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void TKvCustomEdit::Change() {
    Changed();
    Fire(OnChange, this);
}

void TKvCustomEdit::CreateParams(TCreateParams& params) {
    TKvWinControl::CreateParams(params);
    params.SystemClass = L"EDIT";
    params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL | kCharCaseStyles[charCase_] |
                    kAlignmentStyles[BiDiAlignment(alignment_)];
    if (!singleLineWindow_) params.Style |= ES_MULTILINE | ES_WANTRETURN;
    if (passwordChar_) params.Style |= ES_PASSWORD;
    if (readOnly_) params.Style |= ES_READONLY;
    if (!hideSelection_) params.Style |= ES_NOHIDESEL;
    if (oemConvert_) params.Style |= ES_OEMCONVERT;
    if (borderStyle_ == bsNone) return;
    if (GetCtl3D())
        params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        params.Style |= WS_BORDER;
}

void TKvCustomEdit::CreateWnd() {
    {
        const ScopedValue creating{silent_, true};
        TKvWinControl::CreateWnd();
    }
    DoSetMaxLength(maxLength_);
    SetModified(modified_);
    if (passwordChar_) Send(EM_SETPASSWORDCHAR, passwordChar_);
    UpdateHeight();
    UpdateEditRect();
}

void TKvCustomEdit::DestroyWnd() {
    modified_ = GetModified();
    TKvWinControl::DestroyWnd();
}

int TKvCustomEdit::TextHeight() const {
    const WindowDC screen;
    const SelectedObject font{screen.Get(), Font().Handle()};
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    return metrics.tmHeight;
}

void TKvCustomEdit::UpdateHeight() {
    const bool followsFont = GetAutoSize() && borderStyle_ == bsSingle;
    ControlStyle.Put(csFixedHeight, followsFont);
    if (followsFont) AdjustHeight();
}

void TKvCustomEdit::AdjustHeight() {
    const int extra = GetCtl3D() ? kSunkenExtraHeight : kFlatExtraHeight;
    SetHeight(TextHeight() + extra * GetSystemMetrics(SM_CYBORDER));
}

TRect TKvCustomEdit::EditRect(TRect area) const {
    area.Top += (area.Height() - TextHeight()) / 2;
    return area.Inflated(-kTextInset, 0);
}

void TKvCustomEdit::UpdateEditRect() {
    if (!HandleAllocated()) return;
    // The window's own margins vary with the font and would add to ours.
    Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (singleLineWindow_) {
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const TRect rect = EditRect(GetClientRect());
        Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(rect.Native()));
    }
}

void TKvCustomEdit::PaintWindow(HDC dc) {
    {
        const SavedDC saved{dc};
        TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(dc)};
        DefaultHandler(paint);
    }
    if (singleLineWindow_) return;
    TCanvas canvas{dc};
    DrawSideLines(canvas, GetClientRect());
}

void TKvCustomEdit::WndProc(TMessage& message) {
    if (singleLineWindow_ && HandleMargins(message)) return;
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == EN_CHANGE && !silent_) Change();
            return;
        case CM_TEXTCHANGED: TKvWinControl::WndProc(message); return Change();
        case CM_ENTER: return HandleEnter(message);
        case CM_FONTCHANGED: return HandleFontChanged(message);
        case CM_CTL3DCHANGED: return HandleCtl3DChanged(message);
        case WM_SIZE:
            TKvWinControl::WndProc(message);
            if (!singleLineWindow_) UpdateEditRect();
            return;
        case WM_CONTEXTMENU: SetFocus(); break;
    }
    TKvWinControl::WndProc(message);
}

void TKvCustomEdit::DefaultHandler(TMessage& message) {
    if (HandleAllocated() && FilterEditInput(Handle(), message, LineMode())) return;
    if (message.Msg != WM_SETTEXT) return TKvWinControl::DefaultHandler(message);

    // Only a single-line window reports a text that is set, so both kinds leave it to CM_TEXTCHANGED.
    const ScopedValue setting{silent_, true};
    TKvWinControl::DefaultHandler(message);
}

void TKvCustomEdit::HandleEnter(TMessage& message) {
    if (AutoSelect && singleLineWindow_ && !ControlState.Has(csLButtonDown)) SelectAll();
    TKvWinControl::WndProc(message);
}

void TKvCustomEdit::HandleFontChanged(TMessage& message) {
    TKvWinControl::WndProc(message);
    if (ControlStyle.Has(csFixedHeight) && !(IsDesigning() && IsLoading())) AdjustHeight();
    UpdateEditRect();
}

void TKvCustomEdit::HandleCtl3DChanged(TMessage& message) {
    if (borderStyle_ == bsSingle) {
        UpdateHeight();
        RecreateWnd();
    }
    TKvWinControl::WndProc(message);
}

bool TKvCustomEdit::HandleMargins(TMessage& message) {
    switch (message.Msg) {
        case WM_NCCALCSIZE: {
            // Whichever structure the message points to, it starts with the rectangle.
            TRect& rect = *message.Pointer<TRect>();
            const TPoint corner = rect.TopLeft();
            TKvWinControl::WndProc(message);
            innerArea_ = rect.Offset(-corner.X, -corner.Y);
            rect = LineRect(rect);
            return true;
        }
        case WM_NCPAINT:
            TKvWinControl::WndProc(message);
            PaintMargins();
            return true;
        case WM_NCHITTEST: message.Result = HTCLIENT; return true;
        default: return false;
    }
}

TRect TKvCustomEdit::LineRect(const TRect& area) const {
    TRect line = EditRect(area);
    line.Bottom = std::min(line.Bottom, line.Top + TextHeight());
    line = line.Intersection(area);
    return line.IsEmpty() ? area : line;
}

void TKvCustomEdit::PaintMargins() {
    const WindowDC window{Handle(), WindowDC::WholeWindow};
    const TRect text = LineRect(innerArea_);
    ExcludeClipRect(window.Get(), text.Left, text.Top, text.Right, text.Bottom);
    TCanvas canvas{window.Get()};
    canvas.FillRect(innerArea_, GetColor());
    DrawSideLines(canvas, innerArea_);
}

}  // namespace kv
