/*
 * Gives the edit numeric styles in which the text and value_ follow each other. ShowValue formats
 * the value into the text, and ReadValue parses the text back on CM_CHANGED. The focus messages
 * switch between the bare number for typing and the decorated one. In ISText no conversion runs.
 */
#include "controls/edits/XPEditEx.h"

#include "platform/rtl/Format.h"

namespace kv {
namespace {

struct TDecoration {
    StringView Prefix, Suffix;
};

/// By `TInputStyle`.
constexpr TDecoration kDecorations[] = {{"", ""}, {"", "%"}, {"", ""}, {"￥", ""}};
constexpr std::size_t kNumberTextLimit = 254;

}  // namespace

void TXPTilerEditEx::AfterConstruction() {
    TDisabledBackground::AfterConstruction();
    ControlStyle += {csCaptureMouse, csReplicatable};
    DoubleBuffered = true;
    SetCtl3D(false);
}

void TXPTilerEditEx::SetSideLines(TSideLines value) {
    const bool unchanged = value == GetSideLines();
    TFramedEdit::SetSideLines(value);
    if (unchanged) RedrawFrame();
}

void TXPTilerEditEx::SetInputStyle(TInputStyle value) {
    // Changes has already stored the new style, so IsNumeric speaks of the style being entered.
    if (Changes(inputStyle_, value)) IsNumeric() ? ShowValue(true) : Clear();
}

void TXPTilerEditEx::SetDecimalLength(int value) {
    // Showing the value also rounds it: 3.14159 at two decimals becomes 3.14, and going on to four
    // gives 3.1400.
    if (Changes(decimalLength_, value)) SetValue(value_);
}

void TXPTilerEditEx::SetValue(double value) {
    if (!IsNumeric()) return;
    value_ = value;
    ShowValue(true);
}

// With 12.5 and one decimal, ISPercent shows "12.5%" decorated and "12.5" bare. A negative decimal
// length counts as zero.
void TXPTilerEditEx::ShowValue(bool decorated) {
    if (!IsNumeric() || IsDestroying()) return;
    const String number = FloatToFixed(value_, std::max(decimalLength_, 0));
    // The value is what is shown, also when the text stays as it was.
    value_ = TryStrToFloat(number).value_or(value_);
    const auto [prefix, suffix] = kDecorations[inputStyle_];
    SetText(decorated ? String{prefix}.append(number).append(suffix) : number);
}

// Takes bare and decorated text alike, as a decoration is removed only where present. Empty text
// reads as 0; text that is no number leaves the last value.
void TXPTilerEditEx::ReadValue() {
    const String text = GetText();
    StringView number = text.empty() ? "0" : CutToBytes(text, kNumberTextLimit);
    const auto [prefix, suffix] = kDecorations[inputStyle_];
    if (number.starts_with(prefix)) number.remove_prefix(prefix.size());
    if (number.ends_with(suffix)) number.remove_suffix(suffix.size());
    value_ = TryStrToFloat(number).value_or(value_);
}

bool TXPTilerEditEx::SuitsNumber(wchar_t key) const {
    if (key == L'.') return GetText().find('.') == String::npos;
    return key == L'\b' || (key >= L'0' && key <= L'9');
}

void TXPTilerEditEx::KeyPress(wchar_t& key) {
    const Weak<TControl> alive{this};
    TDisabledBackground::KeyPress(key);
    // Runs after the inherited handler, which may change the key or destroy the edit. Enter is
    // dropped in ISText too.
    if (alive && (key == L'\r' || (IsNumeric() && !SuitsNumber(key)))) key = 0;
}

void TXPTilerEditEx::DblClick() {
    const Weak<TControl> alive{this};
    TDisabledBackground::DblClick();
    if (alive && AutoSelect) SelectAll();
}

TRect TXPTilerEditEx::EditRect(TRect area) const {
    AdjustSideRect(area);
    // Centres the text line: in an area 20 high, text 14 high starts 3 lower, before
    // textTopOffset_ is added.
    area.Top += (area.Height() - TextHeight()) / 2;
    area.Left += GetTextLeftSpace();
    area.Right -= GetTextRightSpace();
    return area.Offset(0, textTopOffset_);
}

void TXPTilerEditEx::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_SETFOCUS:
            if (!IsNumeric()) break;
            ShowValue(false);
            SelectAll();
            break;
        case WM_KILLFOCUS: ShowValue(true); break;
        case CM_CHANGED:
            if (IsNumeric()) ReadValue();
            break;
        case WM_CONTEXTMENU:
            if (!IsNumeric()) break;
            message.Result = 1;
            return;
    }

    const Weak<TControl> alive{this};
    TDisabledBackground::WndProc(message);
    if (alive && message.Msg == CM_ENTER && HandleAllocated()) SelectAll();
}

}  // namespace kv
