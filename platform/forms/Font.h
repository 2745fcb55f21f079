#pragma once

#include <functional>
#include <memory>

#include "platform/forms/Color.h"
#include "platform/forms/GdiHandles.h"
#include "platform/rtl/Set.h"

namespace kv {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

/// A typeface and a colour. Copies share one system font, which a change of colour leaves alone.
class TFont {
public:
    TFont();
    /// `OnChange` is never copied.
    TFont(const TFont& source) : face_{source.face_}, color_{source.color_} {}
    TFont& operator=(const TFont& source) { return Assign(source), *this; }
    bool operator==(const TFont& other) const;

    void Assign(const TFont& source);

    const String& GetName() const { return face_->Look.Name; }
    void SetName(const String& value);
    /// In pixels: of the characters when negative, of the whole line when positive.
    int GetHeight() const { return face_->Look.Height; }
    void SetHeight(int value);
    /// In points.
    int GetSize() const;
    void SetSize(int value);
    TFontStyles GetStyle() const { return face_->Look.Style; }
    void SetStyle(TFontStyles value);
    int GetCharset() const { return face_->Look.Charset; }
    void SetCharset(int value);
    TColor GetColor() const { return color_; }
    void SetColor(TColor value);

    /// Valid until anything but the colour changes.
    HFONT Handle() const;

    /// Fires only when something has really changed.
    std::function<void()> OnChange;

private:
    friend class TCanvas;

    struct Description {
        String Name = "微软雅黑";
        int Height = -12;
        TFontStyles Style;
        int Charset = GB2312_CHARSET;

        bool operator==(const Description&) const = default;
    };

    struct Face {
        Description Look;
        FontHandle Handle;
    };

    template <class T>
    void Change(T Description::*field, const T& value);

    std::shared_ptr<Face> face_;
    TColor color_ = clWindowText;
};

}  // namespace kv
