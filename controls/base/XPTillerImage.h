#pragma once

#include "controls/base/KvGraphicControl.h"
#include "platform/forms/Bitmap.h"
#include "platform/forms/Graphic.h"
#include "platform/rtl/Collection.h"

namespace kv {

class TXPCustomImage;

/// 0 to 100 percent.
using TStretchValueRange = BYTE;
inline constexpr TStretchValueRange kWholeStretch = 100;
/// -255 to 255.
using TBrightValueRange = std::int16_t;
inline constexpr TBrightValueRange kBrightest = 255;
/// A `TransparentValue` that blends nothing in.
inline constexpr BYTE kOpaqueImage = 255;

/// May draw over the picture, in the rectangle that it took, before the caption and the effects.
using TXPTillerImagePaint = std::function<void(TCanvas& canvas, TRect& rect)>;

/// One picture of an image's list, with its own way of filling the control.
class TXPTillerImageItem : public TCollectionItem {
public:
    /// Starts with the options of the image control that owns the list, named "Image" and its index.
    void AfterConstruction() override;

    /// Takes the nine options and the picture, not the name.
    void Assign(const TXPTillerImageItem& source);
    /// `Name`, or a name made of the class and the index when that is empty.
    String DisplayName() const;

    String Name;
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& value);

    bool GetCenter() const { return center_; }
    void SetCenter(bool value) { SetOption(center_, value); }
    bool GetProportional() const { return proportional_; }
    void SetProportional(bool value) { SetOption(proportional_, value); }
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool value) { SetOption(stretch_, value); }
    TStretchValueRange GetStretchValueX() const { return stretchValueX_; }
    void SetStretchValueX(TStretchValueRange value) {
        SetOption(stretchValueX_, std::min(value, kWholeStretch));
    }
    TStretchValueRange GetStretchValueY() const { return stretchValueY_; }
    void SetStretchValueY(TStretchValueRange value) {
        SetOption(stretchValueY_, std::min(value, kWholeStretch));
    }
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value) { SetOption(transparent_, value); }
    /// That of the picture's bitmap; 0 for any other graphic, which keeps none.
    TColor GetTransparentColor() const;
    void SetTransparentColor(TColor value);
    bool GetTile() const { return tile_; }
    void SetTile(bool value) { SetOption(tile_, value); }
    bool GetInvert() const { return invert_; }
    void SetInvert(bool value) { SetOption(invert_, value); }
    bool GetGray() const { return gray_; }
    void SetGray(bool value) { SetOption(gray_, value); }

    /// Where the picture goes in an area of that size.
    TRect DestRect(int width, int height) const;

protected:
    /// The picture or an option changed.
    virtual void PictureChanged();

private:
    template <class T>
    void SetOption(T& field, T value) {
        if (Changes(field, value)) PictureChanged();
    }

    TPicture picture_;
    bool center_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
    TStretchValueRange stretchValueX_ = kWholeStretch;
    TStretchValueRange stretchValueY_ = kWholeStretch;
    bool transparent_ = false;
    bool tile_ = false;
    bool invert_ = false;
    bool gray_ = false;
};

/// The pictures of an image control. A change repaints the control when it shows the changed item.
class TXPTillerImageItems : public TCollectionOf<TXPTillerImageItem> {
public:
    explicit TXPTillerImageItems(TXPCustomImage& owner) : owner_{owner} {}

    TXPCustomImage& Owner() const { return owner_; }
    /// Copies every item as `TXPTillerImageItem::Assign` does.
    void Assign(const TXPTillerImageItems& source);

protected:
    void Update(TCollectionItem* item) override;

private:
    TXPCustomImage& owner_;
};

/// Shows its own picture or, with an `ImageIndex`, one of its list, then a caption, and makes the result
/// grey, brighter or darker, inverted or partly transparent. Each paint goes through a bitmap of the
/// control's size.
class TXPCustomImage : public TKvGraphicControl {
public:
    TXPCustomImage();
    void AfterConstruction() override;

    TPicture& Picture() { return picture_; }
    void SetPicture(const TPicture& value) { picture_.Assign(value); }

    bool GetCenter() const { return center_; }
    void SetCenter(bool value) { SetPictureOption(center_, value); }
    /// Keeps the picture's shape, and shrinks one that is too large even without `Stretch`.
    bool GetProportional() const { return proportional_; }
    void SetProportional(bool value) { SetPictureOption(proportional_, value); }
    bool GetStretch() const { return stretch_; }
    void SetStretch(bool value) { SetPictureOption(stretch_, value); }
    /// Tells the graphic whether its background shows through.
    bool GetTransparent() const { return transparent_; }
    void SetTransparent(bool value) { SetPictureOption(transparent_, value); }
    /// That of the picture's bitmap; 0 for any other graphic.
    TColor GetTransparentColor() const;
    void SetTransparentColor(TColor value);
    /// Kept for forms that set it: pictures are read in one piece, so none ever shows half loaded.
    bool IncrementalDisplay = false;

    bool GetTile() const { return tile_; }
    void SetTile(bool value) { SetLook(tile_, value); }
    bool GetInvert() const { return invert_; }
    void SetInvert(bool value) { SetLook(invert_, value); }
    bool GetGray() const { return gray_; }
    void SetGray(bool value) { SetLook(gray_, value); }
    /// With `Stretch`, the share of the picture's rectangle that it takes, around the same centre.
    TStretchValueRange GetStretchValueX() const { return stretchValueX_; }
    void SetStretchValueX(TStretchValueRange value) {
        SetLook(stretchValueX_, std::min(value, kWholeStretch));
    }
    TStretchValueRange GetStretchValueY() const { return stretchValueY_; }
    void SetStretchValueY(TStretchValueRange value) {
        SetLook(stretchValueY_, std::min(value, kWholeStretch));
    }
    /// Added to every colour byte.
    TBrightValueRange GetBrightValue() const { return brightValue_; }
    void SetBrightValue(int value) {
        SetLook(brightValue_,
                static_cast<TBrightValueRange>(std::clamp<int>(value, -kBrightest, kBrightest)));
    }
    /// The opacity over what lies under the control; 255 is opaque.
    BYTE GetTransparentValue() const { return transparentValue_; }
    void SetTransparentValue(BYTE value) { SetLook(transparentValue_, value); }

    TXPTillerImageItems& ImageList() const { return *items_; }
    void SetImageList(const TXPTillerImageItems& value);
    /// The item to show; -1 shows `Picture`, and an index beyond the list shows no picture.
    int GetImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { SetLook(imageIndex_, value); }

    /// Where the finished image goes on the control.
    int GetOffsetX() const { return offsetX_; }
    void SetOffsetX(int value) { SetPictureOption(offsetX_, value); }
    int GetOffsetY() const { return offsetY_; }
    void SetOffsetY(int value) { SetPictureOption(offsetY_, value); }

    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value) { SetLook(alignment_, value); }
    int GetCaptionOffsetX() const { return captionOffsetX_; }
    void SetCaptionOffsetX(int value) { SetLook(captionOffsetX_, value); }
    int GetCaptionOffsetY() const { return captionOffsetY_; }
    void SetCaptionOffsetY(int value) { SetLook(captionOffsetY_, value); }
    /// The caption's colour while the control is disabled.
    TColor GetDisableFontColor() const { return disableFontColor_; }
    void SetDisableFontColor(TColor value);

    /// Remembered for the forms' accelerators, and forgotten when that control goes.
    TControl* GetFocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* value);

    /// Where the own picture goes in an area of that size.
    TRect DestRect(int width, int height) const;
    /// Paints the whole image into the area of that size at the canvas's origin.
    virtual void PaintImage(TCanvas& canvas, int width, int height);

    TXPTillerImagePaint OnPaint;

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;
    bool CanAutoSize(TSize& size) override;

    /// The picture or one of the options that place it changed.
    virtual void PictureChanged();

private:
    template <class T>
    void SetPictureOption(T& field, T value) {
        if (Changes(field, value)) PictureChanged();
    }
    template <class T>
    void SetLook(T& field, T value) {
        if (Changes(field, value)) Invalidate();
    }

    TPicture picture_;
    bool center_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool tile_ = false;
    bool invert_ = false;
    bool gray_ = false;
    TStretchValueRange stretchValueX_ = kWholeStretch;
    TStretchValueRange stretchValueY_ = kWholeStretch;
    TBrightValueRange brightValue_ = 0;
    BYTE transparentValue_ = kOpaqueImage;
    Owned<TXPTillerImageItems> items_;
    int imageIndex_ = -1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    TAlignment alignment_ = taCenter;
    int captionOffsetX_ = 0;
    int captionOffsetY_ = 0;
    TColor disableFontColor_ = clGrayText;
    Weak<TControl> focusControl_;
    bool drawing_ = false;
};

class TXPTillerImage : public TXPCustomImage {};

}  // namespace kv
