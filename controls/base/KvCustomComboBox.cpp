#include "controls/base/KvCustomComboBox.h"

#include <cmath>

#include "platform/forms/Form.h"

namespace kv {
namespace {

/// By `TComboBoxStyle`.
constexpr DWORD kStyles[] = {
    CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE, CBS_SIMPLE, CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE,
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE, CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
constexpr DWORD kCharCaseStyles[] = {0, CBS_UPPERCASE, CBS_LOWERCASE};

/// What the line has beyond the field's item.
constexpr int kFieldMargins = 4;
constexpr int kItemIndent = 2;
/// What the edit field leaves free of the client area.
constexpr int kEditLeft = 4, kEditRight = 20, kEditBottom = 5;

/// After a longer pause, in milliseconds, typing in a list starts a new search.
constexpr double kTypingPause = 499;
constexpr double kMillisecondsPerDay = 86'400'000;

TOwnerDrawState OwnerDrawState(UINT systemState) {
    constexpr std::pair<TOwnerDrawFlag, UINT> kFlags[] = {
        {odSelected, ODS_SELECTED},        {odGrayed, ODS_GRAYED}, {odDisabled, ODS_DISABLED},
        {odChecked, ODS_CHECKED},          {odFocused, ODS_FOCUS}, {odDefault, ODS_DEFAULT},
        {odComboBoxEdit, ODS_COMBOBOXEDIT}};
    TOwnerDrawState state;
    for (const auto& [flag, bit] : kFlags) state.Put(flag, systemState & bit);
    return state;
}

}  // namespace

void TKvCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (!Changes(style_, value)) return;
    ControlStyle.Put(csFixedHeight, value != csSimple);
    RecreateWnd();
}

void TKvCustomComboBox::SetSorted(bool value) {
    if (Changes(sorted_, value)) RebuildItems();
}

void TKvCustomComboBox::SetCharCase(TEditCharCase value) {
    if (Changes(charCase_, value)) RebuildItems();
}

void TKvCustomComboBox::RebuildItems() {
    const int selected = GetItemIndex();
    TStringList before;
    before.Assign(Items());
    Items().Clear();
    RecreateWnd();
    for (int index = 0; index < before.Count(); ++index) {
        const int place = Items().AddObject(before[index], before.GetObject(index));
        if (index == selected && !IsLoading()) SetItemIndex(place);
    }
}

TComboBoxStringsClass TKvCustomComboBox::GetItemsClass() const {
    return [](TKvCustomCombo& combo) -> std::unique_ptr<TKvCustomComboBoxStrings> {
        return std::make_unique<TComboBoxStrings>(combo);
    };
}

int TKvCustomComboBox::GetItemHt() const {
    const bool ownerDrawn = style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
    const int height = ownerDrawn ? 0 : static_cast<int>(Ask(CB_GETITEMHEIGHT));
    return height > 0 ? height : StoredItemHeight();
}

void TKvCustomComboBox::CreateParams(TCreateParams& params) {
    TKvCustomCombo::CreateParams(params);
    params.SystemClass = L"COMBOBOX";
    params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | kStyles[style_] |
                    kCharCaseStyles[charCase_] | (sorted_ ? CBS_SORT : 0);
}

void TKvCustomComboBox::CreateWnd() {
    TKvCustomCombo::CreateWnd();
    try {
        PrepareWindow();
        UpdateEditBounds();
        ResetEditMargins();
    } catch (const std::exception& error) {
        DebugOutput(String{"[TKvCustomComboBox.CreateWnd]"} + error.what());
    }
}

void TKvCustomComboBox::AdjustDropDown() {
    TKvCustomCombo::AdjustDropDown();
    UpdateEditBounds();
}

int TKvCustomComboBox::TextHeight() const {
    const WindowDC screen;
    TCanvas canvas{screen.Get()};
    canvas.Font().Assign(Font());
    return canvas.TextHeight("高");
}

void TKvCustomComboBox::UpdateEditBounds() {
    if (!EditHandle()) return;
    const int top = (kLineHeight - TextHeight()) / 2;
    if (top <= 0) return;
    // The window of a simple combo box also holds the list.
    const int height = style_ == csSimple ? TextHeight() : ClientHeight() - kEditBottom - top;
    PlaceEdit({kEditLeft, top, ClientWidth() - kEditRight, top + height});
}

void TKvCustomComboBox::PlaceEdit(const TRect& bounds) {
    SetWindowPos(EditHandle(), HWND_BOTTOM, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void TKvCustomComboBox::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CN_DRAWITEM: message.Result = TRUE; return HandleDrawItem(*message.Pointer<DRAWITEMSTRUCT>());
        case CN_MEASUREITEM:
            message.Result = TRUE;
            return HandleMeasureItem(*message.Pointer<MEASUREITEMSTRUCT>());
        case WM_LBUTTONDOWN: return HandleMouseDown(message);
        case WM_ERASEBKGND: return HandleErase(message);
        case WM_NCCALCSIZE: return;
        case WM_PAINT:
            TKvCustomCombo::WndProc(message);
            if (BevelKind != bkNone) PaintBevel(message.DC());
            return;
        case WM_SIZE: TKvCustomCombo::WndProc(message); return UpdateEditBounds();
        case WM_SETFONT: return HandleSetFont(message);
        default: return TKvCustomCombo::WndProc(message);
    }
}

void TKvCustomComboBox::HandleDrawItem(const DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.itemID);
    const TOwnerDrawState state = OwnerDrawState(item.itemState);
    const TRect rect = ToRect(item.rcItem);
    TControlCanvas& canvas = Canvas();
    const auto drawing = canvas.DrawOn(item.hDC);
    canvas.Font().Assign(Font());
    canvas.Brush().Assign(Brush());
    if (index >= 0 && state.Has(odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
    }
    index >= 0 ? DrawItem(index, rect, state) : canvas.FillRect(rect);
    if (state.Has(odFocused)) canvas.DrawFocusRect(rect);
}

void TKvCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    if (OnDrawItem) return Fire(OnDrawItem, this, index, rect, state);
    Canvas().TextRect(rect, rect.Left + kItemIndent, rect.Top, Items()[index]);
}

void TKvCustomComboBox::HandleMeasureItem(MEASUREITEMSTRUCT& item) {
    item.itemHeight = MeasuredHeight(static_cast<int>(item.itemID));
}

int TKvCustomComboBox::MeasuredHeight(int index) {
    int height = index < 0 ? kLineHeight - kFieldMargins : StoredItemHeight();
    if (style_ == csOwnerDrawVariable) MeasureItem(index, height);
    return height;
}

/// Some systems size the field by a new font, even though it is owner-drawn.
void TKvCustomComboBox::HandleSetFont(TMessage& message) {
    if (style_ == csSimple) {
        TKvCustomCombo::WndProc(message);
    } else {
        const auto resizing = Resizing();
        TKvCustomCombo::WndProc(message);
        FitField(GetHeight());
    }
    UpdateEditBounds();
}

void TKvCustomComboBox::FitField(int /*closedHeight*/) {
    Send(CB_SETITEMHEIGHT, -1, MeasuredHeight(-1));
}

void TKvCustomComboBox::HandleMouseDown(TMessage& message) {
    const Weak<TControl> alive{this};
    TKvCustomCombo::WndProc(message);
    if (!alive) return;
    UpdateEditBounds();
    if (const TForm* form = ParentForm(); form && form->GetActiveControl() != this) SetMouseCapture(false);
}

void TKvCustomComboBox::HandleErase(TMessage& message) {
    if (DoubleBuffered) return TKvCustomCombo::WndProc(message);
    if (style_ != csSimple || !GetParent()) return DefaultHandler(message);
    // The list shows whole items only, and may end above the window's edge.
    FillRect(message.DC(), GetClientRect().Native(), GetParent()->Brush().Handle());
    message.Result = 1;
}

void TKvCustomComboBox::PaintBevel(HDC dc) {
    constexpr UINT kInner[] = {0, BDR_SUNKENINNER, BDR_RAISEDINNER};
    constexpr UINT kOuter[] = {0, BDR_SUNKENOUTER, BDR_RAISEDOUTER};
    constexpr UINT kKinds[] = {0, 0, BF_SOFT, BF_FLAT};
    static_assert(kAllEdges.Bits() == BF_RECT);

    TControlCanvas canvas{*this};
    const auto drawing = canvas.DrawOn(dc);
    TRect rect = GetClientRect();
    canvas.Brush().SetColor(GetColor());
    canvas.FrameRect(rect);
    canvas.FrameRect(rect.Inflated(-1, -1));
    DrawEdge(canvas.Handle(), rect.Native(), kInner[BevelInner] | kOuter[BevelOuter],
             BevelEdges.Bits() | kKinds[BevelKind] | (GetCtl3D() ? 0 : BF_MONO) | BF_ADJUST);
    rect.Left = rect.Right - GetSystemMetrics(SM_CXHTHUMB) - 1;
    DrawFrameControl(canvas.Handle(), rect.Native(), DFC_SCROLL, DFCS_FLAT | DFCS_SCROLLCOMBOBOX);
}

void TKvCustomComboBox::KeyPress(wchar_t& key) {
    const Weak<TControl> alive{this};
    TKvCustomCombo::KeyPress(key);
    if (!alive || !AutoComplete) return;
    UpdateFilter();
    if (key == L'\b') {
        key = 0;
        DeleteBackward();
        return Change();
    }
    if (key == L'\t' && AutoDropDown) return SetDroppedDown(false);
    if (key < L' ') return;

    if (AutoDropDown && !GetDroppedDown()) SetDroppedDown(true);
    if (!alive) return;
    const auto [start, stop] = TextSelection();
    if (SelectItem((start == stop ? filter_ : filter_.substr(0, start)) + key)) key = 0;
}

void TKvCustomComboBox::UpdateFilter() {
    const TDateTime now = Now();
    if (HasEditField())
        filter_ = ToWide(GetText());
    else if (std::abs(now - std::exchange(lastTyped_, now)) * kMillisecondsPerDay > kTypingPause)
        filter_.clear();
}

void TKvCustomComboBox::DeleteBackward() {
    if (filter_.empty()) return;
    if (!HasEditField()) return filter_.pop_back();

    auto [start, stop] = TextSelection();
    if (start == stop && start > 0) --start;
    filter_.erase(start, stop - start);
    SetText(FromWide(filter_));
    SelectText(static_cast<int>(start), static_cast<int>(start));
}

std::pair<std::size_t, std::size_t> TKvCustomComboBox::TextSelection() const {
    DWORD start = 0, stop = 0;
    if (HasEditField()) Ask(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    return {start, stop};
}

bool TKvCustomComboBox::SelectItem(const WideString& typed) {
    if (typed.empty()) {
        SetItemIndex(-1);
        Change();
        return false;
    }
    const int index = static_cast<int>(Send(CB_FINDSTRING, -1, reinterpret_cast<LPARAM>(typed.c_str())));
    if (index < 0 || !FitsCodePage(typed)) return false;

    const Weak<TControl> alive{this};
    const bool changed = index != GetItemIndex();
    if (AutoCloseUp && Items().IndexOf(FromWide(typed)) >= 0) SetDroppedDown(false);
    if (!alive) return true;
    SetItemIndex(index);
    filter_ = typed;
    if (HasEditField()) {
        const WideString item = ToWide(Items()[index]);
        SetText(FromWide(typed + item.substr(std::min(typed.size(), item.size()))));
        SelectText(static_cast<int>(typed.size()), -1);
    }
    if (changed) AnnounceSelection();
    return true;
}

}  // namespace kv
