#include "resources/layouts/LayoutKit.h"

namespace kv {
namespace {

constexpr TColor kSectionLine = Rgb(0xD8, 0xD8, 0xD8);
constexpr TColor kDisabledField = Rgb(0xF5, 0xF5, 0xF5);
constexpr TColor kQuietFace = Rgb(0xF8, 0xF8, 0xF8);
constexpr TColor kQuietHot = Rgb(0xF7, 0xF8, 0xFA);
constexpr TColor kQuietPressed = Rgb(0xED, 0xF1, 0xF4);
constexpr TColor kFlatFocusBorder = Rgb(0xB4, 0xB4, 0xB4);

/// Room for the longest caption. A label is transparent and lies behind every window, so it may reach far.
constexpr int kCaptionWidth = 200;
constexpr int kCaptionGap = 2;
constexpr int kMarkWidth = 16;
constexpr int kListItemHeight = 22;
/// The box or circle of a check box or radio button, and the room between it and the caption.
constexpr int kChoiceMarkSize = 14;
constexpr int kChoiceMarkGap = 6;

/// The colours of a button that draws its own face.
struct ButtonColors {
    TColor Face;
    TColor Hot;
    TColor Pressed;
    TColor Border;
    TColor FocusBorder;
    TColor Text;
};

constexpr ButtonColors kQuietColors{kQuietFace,   kQuietHot,     kQuietPressed,
                                    kSheetBorder, kDialogBorder, kTextColor};
constexpr ButtonColors kFlatColors{clWhite,    kSelectionColor,  kHouseBlue,
                                   kHouseBlue, kFlatFocusBorder, kHouseBlue};

void ApplyColors(TModalSpeedButton& button, const ButtonColors& colors) {
    button.ButtonKind = mbkCustom;
    button.SetColor(colors.Face);
    button.SetHotTrackColor(colors.Hot);
    button.SetColorWhenDown(colors.Pressed);
    button.SetLightColor(colors.Border);
    button.SetShadowColor(colors.Border);
    button.SetBorderFocusColor(colors.FocusBorder);
    button.Font().SetColor(colors.Text);
}

/// The rest of its colours come with the house colours, at each show.
void StyleChoice(auto& choice) {
    choice.Font().SetColor(kTextColor);
    choice.SetThumbWidth(kChoiceMarkSize);
    choice.SetIconSpace(kChoiceMarkGap);
    choice.SetMouseInBorderColor(kHouseBlue);
    choice.SetMouseInInnerColor(kSelectionColor);
    choice.SetCheckedAreaSelectBorderColor(kHouseBlue);
    choice.SetCheckedAreaSelectColor(kSelectionColor);
}

}  // namespace

LayoutKit LayoutKit::Form(TForm& form, const String& name, const String& caption, TSize clientSize,
                          TColor color) {
    form.SetName(name);
    form.SetCaption(caption);
    form.SetBorderStyle(bsNone);
    form.SetClientSize(clientSize.cx, clientSize.cy);
    form.SetColor(color);
    return {form, form};
}

TXPTillerLabel& LayoutKit::Label(const String& caption, TRect bounds, TAlignment alignment) const {
    auto& label = Add<TXPTillerLabel>(bounds);
    label.SetCaption(caption);
    label.SetAlignment(alignment);
    label.Font().SetColor(kTextColor);
    return label;
}

TXPTillerLabel& LayoutKit::FieldCaption(const String& caption, TRect field) const {
    const int right = field.Left - kCaptionGap;
    const int bottom = std::min(field.Bottom, field.Top + kFieldHeight);
    return Label(caption, {std::max(right - kCaptionWidth, 0), field.Top, right, bottom}, taRightJustify);
}

TXPTillerLabel& LayoutKit::RequiredMark(TRect field) const {
    auto& mark = Label("*", Bounds(field.Right, field.Top, kMarkWidth, field.Height()), taCenter);
    mark.Font().SetColor(clRed);
    return mark;
}

void LayoutKit::Section(const String& caption, TRect bounds, int fontHeight) const {
    TFont& font = Label(caption, {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom - 1}).Font();
    font.SetHeight(fontHeight);
    font.SetStyle({fsBold});
    auto& line = Add<TOrdoPanel>({bounds.Left, bounds.Bottom - 1, bounds.Right, bounds.Bottom});
    line.SetColor(kSectionLine);
    line.SetAnchors(kFullWidth);
}

TModalSpeedButton& LayoutKit::MainButton(ButtonName named, const String& caption, TRect bounds) const {
    auto& button = Button(named, caption, bounds);
    button.SetHasBorder(false);
    button.SetBoldFocusBorder(true);
    button.SetColor(kHouseBlue);
    button.Font().SetColor(clWhite);
    return button;
}

TModalSpeedButton& LayoutKit::QuietButton(ButtonName named, const String& caption, TRect bounds) const {
    auto& button = Button(named, caption, bounds);
    ApplyColors(button, kQuietColors);
    button.SetBoldFocusBorder(true);
    return button;
}

TModalSpeedButton& LayoutKit::FlatButton(ButtonName named, const String& caption, TRect bounds) const {
    auto& button = Button(named, caption, bounds);
    ApplyColors(button, kFlatColors);
    return button;
}

TModalSpeedButton& LayoutKit::PictureButton(ButtonName named, StringView picture, TRect bounds) const {
    auto& button = FlatButton(named, {}, bounds);
    button.SetHasBorder(false);
    button.SetColorWhenDown(kSelectionColor);
    button.SetBorderFocusColor(kHouseBlue);
    button.GlyphNew().Assign(TPNGObject::FromResource(picture));
    button.SetNumGlyphs(1);
    button.Cursor = crHandPoint;
    return button;
}

/// A place so far inside that the control sorts after its aligned siblings.
TRect LayoutKit::DockBounds(TAlign align, int thickness) const {
    constexpr int kFar = 10'000;
    const int offset = align == alBottom || align == alRight ? -kFar : kFar;
    return Bounds(offset, offset, thickness, thickness);
}

TModalSpeedButton& LayoutKit::Button(ButtonName named, const String& caption, TRect bounds) const {
    auto& button = Add(named, bounds);
    button.SetStyle(bsNormal);
    button.SetCaption(caption);
    return button;
}

void LayoutKit::Style(TVirtualStringTree& list) {
    list.SetColor(clWhite);
    list.Colors.FocusedSelectionColor = kSelectionColor;
    list.TreeOptions.SelectionOptions.Include(toFullRowSelect);
    list.TreeOptions.PaintOptions += {toShowHorzGridLines, toShowVertGridLines};
}

void LayoutKit::Style(TXPTillerLabel& label) {
    label.SetAutoSize(false);
}

void LayoutKit::Style(TXPTilerEditEx& edit) {
    edit.SetAutoSize(false);
    edit.SetBorderColor(kFieldBorder);
    edit.SetDisableColor(kFieldBorder);
    edit.SetDisableBackGroundColor(kDisabledField);
}

void LayoutKit::Style(TXPTillerMemoEx& memo) {
    memo.SetUnfocuseBorderColor(kRestingFrame);
    memo.SetSelectBorderColor(kHouseGray);
    memo.SetFocusBorderColor(kHouseBlue);
    memo.TabOnEnter = true;
}

void LayoutKit::Style(TXPTillerComboBoxEx& combo) {
    combo.SetStyle(csDropDownList);
    combo.SetItemHeight(kListItemHeight);
    combo.SetTransparentButton(true);
    combo.SetDrawButtonBorder(false);
    combo.SetOutBackGroudColor(clWhite);
    combo.SetUnSelectBorderColor(kRestingFrame);
    combo.SetSelectBorderColor(kHouseGray);
    combo.SetFocusBorderColor(kHouseBlue);
    combo.SetDisableColor(kFieldBorder);
    combo.SetDisableBackGroundColor(kDisabledField);
    combo.SelectItemBackColor = kHouseBlue;
}

void LayoutKit::Style(TXPTillerCheckBox& box) {
    StyleChoice(box);
}

void LayoutKit::Style(TXPTillerRadioButton& radio) {
    StyleChoice(radio);
}

LayoutKit TDialogLayout::BuildFrame(TForm& form, const String& name, const String& caption,
                                    const String& title, TSize size) {
    constexpr int kCloseSize = 11;
    const LayoutKit outer = LayoutKit::Form(form, name, caption, size);
    form.Position = poMainFormCenter;
    outer.Dock(KV_NAMED(pnlMain), alClient).SetBorderColor(kDialogBorder);

    const LayoutKit kit = outer.In(*pnlMain);
    kit.Dock(KV_NAMED(pnlTop), alTop, kTitleHeight).SetBorderColor(kBandLine);
    pnlTop->SetBorderSides({beBottom});

    const LayoutKit band = kit.In(*pnlTop);
    const int closeLeft = pnlTop->GetWidth() - kMargin - kCloseSize;
    LayoutKit::Name(KV_NAMED(lblTitle),
                    band.Label(title, {kMargin, 0, closeLeft - kMargin, kTitleHeight - 1}));
    lblTitle->Font().SetHeight(kTitleFontHeight);
    band.Add(KV_NAMED(picbtnClose),
             Bounds(closeLeft, (kTitleHeight - kCloseSize) / 2, kCloseSize, kCloseSize));
    picbtnClose->SetPngImg(TPNGObject::FromResource("CLOSE"));
    picbtnClose->SetPngOver(TPNGObject::FromResource("CLOSE_HOVER"));
    picbtnClose->SetAnchors(kTopRight);
    picbtnClose->Cursor = crHandPoint;
    return kit;
}

void TDialogLayout::BuildButtons(const LayoutKit& kit, LayoutKit::ButtonName accept, const String& caption,
                                 LayoutKit::ButtonName cancel) {
    constexpr TSize kButton{102, 30};
    constexpr int kGap = 12;
    auto& band = kit.Dock<TPanel>(alBottom, kButtonBandHeight);
    const TRect last = Bounds(band.GetWidth() - kMargin - kButton.cx, (kButtonBandHeight - kButton.cy) / 2,
                              kButton.cx, kButton.cy);
    kit.In(band).MainButton(accept, caption, last.Offset(-kButton.cx - kGap, 0));
    kit.In(band).QuietButton(cancel, "取消", last);
}

int TDialogLayout::BuildSection(const LayoutKit& kit, const String& caption, int top, int dialogWidth) {
    constexpr int kHeadingHeight = 30;
    constexpr int kHeadingGap = 14;
    constexpr int kHeadingFontHeight = -14;
    kit.Section(caption, {kMargin, top, dialogWidth - kMargin, top + kHeadingHeight}, kHeadingFontHeight);
    return top + kHeadingHeight + kHeadingGap;
}

}  // namespace kv
