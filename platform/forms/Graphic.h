#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "platform/forms/Geometry.h"
#include "platform/rtl/Text.h"

namespace kv {

/// An image of any kind. A canvas draws it with `Draw` or `StretchDraw`.
class TGraphic {
public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    TRect Rect() const { return {0, 0, Width(), Height()}; }
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    /// Whether the background can show through.
    virtual bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value);

    /// Stretches the whole image over `rect`.
    virtual void Draw(HDC dc, const TRect& rect) const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    /// Fires when the image is replaced, resized or given another transparency. It is never copied.
    std::function<void()> OnChange;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic& source) : transparent_{source.transparent_} {}
    TGraphic& operator=(const TGraphic& source) { return transparent_ = source.transparent_, *this; }

    void Changed() const;

private:
    bool transparent_ = false;
};

/// How the files with one extension become graphics of one class.
struct TGraphicFormat {
    /// Without the dot.
    String Extension;
    String Description;
    std::type_index Class;
    std::unique_ptr<TGraphic> (*Read)(std::string_view bytes);
};

/// Holds its own copy of a graphic of any class, or nothing.
class TPicture {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    /// Null when there is none.
    TGraphic* Graphic() const { return graphic_.get(); }
    bool Empty() const { return !graphic_ || graphic_->Empty(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    void Assign(const TPicture& source);
    void Assign(const TGraphic& source) { Hold(source.Clone()); }
    void Clear() { Hold(nullptr); }
    /// Throws `ENotSupported` unless a format is registered for the file's extension.
    void LoadFromFile(StringView path);

    static void RegisterFileFormat(TGraphicFormat format);
    static void UnregisterGraphicClass(std::type_index graphicClass);

    /// Fires when the graphic changes or is replaced.
    std::function<void()> OnChange;

private:
    void Hold(std::unique_ptr<TGraphic> graphic);

    std::unique_ptr<TGraphic> graphic_;
};

/// The extension that a class is registered for; empty when there is none.
String GraphicExtension(std::type_index graphicClass);

}  // namespace kv
