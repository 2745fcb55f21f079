#pragma once

#include "controls/base/XPTillerLabel.h"
#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/buttons/f_OrdoImageButton.h"
#include "controls/edits/XPEditEx.h"
#include "controls/edits/XPTillerComboBoxEx.h"
#include "controls/edits/XPTillerMemoEx.h"
#include "framework/view/HouseColors.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"
#include "platform/tree/VirtualStringTree.h"

namespace kv {

inline constexpr TColor kTextColor = Rgb(0x39, 0x39, 0x39);
/// Behind the white sheet of a view.
inline constexpr TColor kViewColor = Rgb(0xF6, 0xF7, 0xFB);
inline constexpr TColor kFieldBorder = Rgb(0xD0, 0xD0, 0xD0);
inline constexpr TColor kSheetBorder = Rgb(0xD9, 0xD9, 0xD9);
inline constexpr TColor kDialogBorder = Rgb(0xA8, 0xBC, 0xC7);
inline constexpr TColor kBandLine = Rgb(0xED, 0xED, 0xED);
inline constexpr TColor kSelectionColor = Rgb(0xE1, 0xF6, 0xFF);

inline constexpr int kFieldHeight = 28;
/// The title in the band across the top of a dialog or page.
inline constexpr int kTitleFontHeight = -19;

inline constexpr TAnchors kTopRight{akTop, akRight};
inline constexpr TAnchors kFullWidth = NaturalAnchors(alTop);
inline constexpr TAnchors kFullSize = NaturalAnchors(alClient);

/// A layout's pointer to a control, with the name that the control is to have.
template <class T>
struct Named {
    T*& Member;
    const char* Name;
};

template <class T>
Named(T*&, const char*) -> Named<T>;

#define KV_NAMED(member) (Named{member, #member})

enum TFieldNeed { fnOptional, fnRequired };

/// Puts controls on one parent, in the product's look. The form owns them, and the tab order is the order in
/// which they are added.
class LayoutKit {
public:
    /// Starts a borderless form.
    static LayoutKit Form(TForm& form, const String& name, const String& caption, TSize clientSize,
                          TColor color = clWhite);
    /// The same kit for a container on the form.
    LayoutKit In(TWinControl& parent) const { return {form_, parent}; }

    template <class T>
    T& Add(TRect bounds) const {
        T& control = *form_.Create<T>();
        control.SetParent(&parent_);
        Style(control);
        control.SetBoundsRect(bounds);
        return control;
    }

    template <class T>
    T& Add(Named<T> named, TRect bounds) const {
        return Name(named, Add<T>(bounds));
    }

    /// Aligns a control inside those that were docked to that side before.
    template <class T>
    T& Dock(TAlign align, int thickness = 0) const {
        T& control = Add<T>(DockBounds(align, thickness));
        control.SetAlign(align);
        return control;
    }

    template <class T>
    T& Dock(Named<T> named, TAlign align, int thickness = 0) const {
        return Name(named, Dock<T>(align, thickness));
    }

    /// A control with its caption to the left of it and, if it is required, a red star to the right.
    template <class T>
    T& Field(const String& caption, Named<T> named, TRect bounds, TFieldNeed need = fnOptional) const {
        FieldCaption(caption, bounds);
        if (need == fnRequired) RequiredMark(bounds);
        return Add(named, bounds);
    }

    /// Gives a name to a control that was made without one.
    template <class T>
    static T& Name(Named<T> named, T& control) {
        control.SetName(named.Name);
        return *(named.Member = &control);
    }

    TXPTillerLabel& Label(const String& caption, TRect bounds, TAlignment alignment = taLeftJustify) const;
    // The two labels of a field with these bounds.
    TXPTillerLabel& FieldCaption(const String& caption, TRect field) const;
    TXPTillerLabel& RequiredMark(TRect field) const;
    /// A bold heading over a line along the bottom of `bounds`, which follows the parent's width.
    void Section(const String& caption, TRect bounds, int fontHeight) const;

    using ButtonName = Named<TModalSpeedButton>;
    /// White on the house blue.
    TModalSpeedButton& MainButton(ButtonName named, const String& caption, TRect bounds) const;
    /// Dark on light grey, to stand beside a main button.
    TModalSpeedButton& QuietButton(ButtonName named, const String& caption, TRect bounds) const;
    /// The house blue on white, with a thin border.
    TModalSpeedButton& FlatButton(ButtonName named, const String& caption, TRect bounds) const;
    /// Only one of the module's pictures, on white.
    TModalSpeedButton& PictureButton(ButtonName named, StringView picture, TRect bounds) const;

private:
    LayoutKit(TForm& form, TWinControl& parent) : form_{form}, parent_{parent} {}

    TRect DockBounds(TAlign align, int thickness) const;
    TModalSpeedButton& Button(ButtonName named, const String& caption, TRect bounds) const;

    // What every control of a class starts with.
    static void Style(TControl& /*control*/) {}
    static void Style(TVirtualStringTree& list);
    static void Style(TXPTillerLabel& label);
    static void Style(TXPTilerEditEx& edit);
    static void Style(TXPTillerMemoEx& memo);
    /// A drop-down list.
    static void Style(TXPTillerComboBoxEx& combo);
    static void Style(TXPTillerCheckBox& box);
    static void Style(TXPTillerRadioButton& radio);

    TForm& form_;
    TWinControl& parent_;
};

/// What the dialogs have in common: a border, a title band with the close picture, and a band of two buttons.
struct TDialogLayout {
    static constexpr int kMargin = 20;
    static constexpr int kTitleHeight = 54;
    static constexpr int kButtonBandHeight = 60;

    // An edit dialog puts its fields in two columns, under headings.
    static constexpr int kFirstHeadingTop = kTitleHeight + 10;
    static constexpr int kFirstField = 136;
    static constexpr int kSecondField = 486;
    static constexpr int kFieldRowPitch = 42;
    static constexpr int kMaxFieldLength = 120;
    static constexpr int kMaxRemarkLength = 256;

    TOrdoPanel* pnlMain = nullptr;
    TOrdoPanel* pnlTop = nullptr;
    TXPTillerLabel* lblTitle = nullptr;
    TPNGImageButtonEx* picbtnClose = nullptr;

protected:
    /// Answers the kit for the contents.
    LayoutKit BuildFrame(TForm& form, const String& name, const String& caption, const String& title,
                         TSize size);
    /// Comes last, as the buttons do in the tab order. The second button is 取消.
    void BuildButtons(const LayoutKit& kit, LayoutKit::ButtonName accept, const String& caption,
                      LayoutKit::ButtonName cancel);

    /// Puts a heading across a dialog of this width at `top`, and answers the top of the row under it.
    static int BuildSection(const LayoutKit& kit, const String& caption, int top, int dialogWidth);
};

}  // namespace kv
