#include "controls/base/XPTillerImage.h"

#include "controls/painting/Pictures.h"
#include "controls/painting/XPTillerGrafx.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr TSize kDefaultSize{105, 105};

/// What a paint draws: a picture and its options, which come from the control or from one item.
struct TImageSource {
    const TGraphic* Graphic = nullptr;
    TRect Rect;
    bool Tile = false, Invert = false, Gray = false, Stretch = false;
    TStretchValueRange StretchX = kWholeStretch, StretchY = kWholeStretch;
};

TRect DestRectOf(const TPicture& picture, TSize area, TPictureFit fit) {
    return PictureRect({picture.Width(), picture.Height()}, area, fit);
}

/// Keeps the centre of one side while taking `percent` of its length.
void Shrink(int& low, int& high, TStretchValueRange percent) {
    if (percent >= kWholeStretch) return;
    const int length = high - low;
    const int kept = length * percent / kWholeStretch;
    low += (length - kept) / 2;
    high = low + kept;
}

TColor BitmapTransparentColor(const TPicture& picture) {
    const auto* bitmap = dynamic_cast<const TBitmap*>(picture.Graphic());
    return bitmap ? bitmap->GetTransparentColor() : 0;
}

/// False when the picture holds no bitmap or already has that colour.
bool WriteTransparentColor(TPicture& picture, TColor value) {
    auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
    if (!bitmap || bitmap->GetTransparentColor() == value) return false;
    bitmap->SetTransparentColor(value);
    return true;
}

}  // namespace

void TXPTillerImageItem::AfterConstruction() {
    TCollectionItem::AfterConstruction();
    picture_.OnChange = [this] { PictureChanged(); };
    Name = "Image" + IntToStr(Index());
    if (const auto* items = dynamic_cast<TXPTillerImageItems*>(Collection())) {
        const TXPCustomImage& image = items->Owner();
        center_ = image.GetCenter();
        proportional_ = image.GetProportional();
        stretch_ = image.GetStretch();
        stretchValueX_ = image.GetStretchValueX();
        stretchValueY_ = image.GetStretchValueY();
        transparent_ = image.GetTransparent();
        tile_ = image.GetTile();
        invert_ = image.GetInvert();
        gray_ = image.GetGray();
    }
}

void TXPTillerImageItem::Assign(const TXPTillerImageItem& source) {
    center_ = source.center_;
    proportional_ = source.proportional_;
    stretch_ = source.stretch_;
    stretchValueX_ = source.stretchValueX_;
    stretchValueY_ = source.stretchValueY_;
    transparent_ = source.transparent_;
    tile_ = source.tile_;
    invert_ = source.invert_;
    gray_ = source.gray_;
    picture_.Assign(source.picture_);
    PictureChanged();
}

String TXPTillerImageItem::DisplayName() const {
    return Name.empty() ? "TXPTillerImageItem" + IntToStr(Index()) : Name;
}

void TXPTillerImageItem::SetPicture(const TPicture& value) {
    picture_.Assign(value);
    Changed(true);
}

TColor TXPTillerImageItem::GetTransparentColor() const {
    return BitmapTransparentColor(picture_);
}

void TXPTillerImageItem::SetTransparentColor(TColor value) {
    if (WriteTransparentColor(picture_, value)) PictureChanged();
}

TRect TXPTillerImageItem::DestRect(int width, int height) const {
    return DestRectOf(picture_, {width, height}, {stretch_, proportional_, tile_, center_});
}

void TXPTillerImageItem::PictureChanged() {
    if (TGraphic* graphic = picture_.Graphic()) graphic->SetTransparent(transparent_);
    Changed();
}

void TXPTillerImageItems::Assign(const TXPTillerImageItems& source) {
    if (&source == this) return;
    const auto update = UpdateScope(*this);
    Clear();
    // Each copy keeps the name that its new place gives it.
    for (const TXPTillerImageItem& item : source.Items()) Add().Assign(item);
}

void TXPTillerImageItems::Update(TCollectionItem* item) {
    const int shown = owner_.GetImageIndex();
    const bool showsChanged =
        item ? item->Index() == shown
             : std::ranges::any_of(Items(), [&](auto& each) { return each.Index() == shown; });
    if (showsChanged) owner_.Invalidate();
}

TXPCustomImage::TXPCustomImage() {
    ControlStyle.Include(csReplicatable);
    ControlStyle.Exclude(csSetCaption);
    ControlStyle.Exclude(csOpaque);
}

void TXPCustomImage::AfterConstruction() {
    TKvGraphicControl::AfterConstruction();
    picture_.OnChange = [this] { PictureChanged(); };
    SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
    items_ = Make<TXPTillerImageItems>(*this);
}

TColor TXPCustomImage::GetTransparentColor() const {
    return BitmapTransparentColor(picture_);
}

void TXPCustomImage::SetTransparentColor(TColor value) {
    if (WriteTransparentColor(picture_, value)) PictureChanged();
}

void TXPCustomImage::SetImageList(const TXPTillerImageItems& value) {
    items_->Assign(value);
    Invalidate();
}

void TXPCustomImage::SetDisableFontColor(TColor value) {
    if (Changes(disableFontColor_, value) && !GetEnabled()) Invalidate();
}

void TXPCustomImage::SetFocusControl(TControl* value) {
    focusControl_ = value;
}

TRect TXPCustomImage::DestRect(int width, int height) const {
    return DestRectOf(picture_, {width, height}, {stretch_, proportional_, tile_, center_});
}

void TXPCustomImage::Paint() {
    PaintImage(Canvas(), GetWidth(), GetHeight());
    if (!IsDesigning()) return;
    Canvas().Pen() = {};
    Canvas().Pen().SetStyle(psDash);
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Rectangle(GetClientRect());
}

void TXPCustomImage::PaintImage(TCanvas& canvas, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const TRect area{0, 0, width, height};
    TBitmap image{width, height};
    image.Canvas().CopyRect(area, canvas, area);
    std::optional<TBitmap> background;
    if (transparentValue_ != kOpaqueImage) background.emplace(image);

    const ScopedValue drawing{drawing_, true};
    TImageSource source;
    if (imageIndex_ < 0) {
        source = {picture_.Graphic(), DestRect(width, height), tile_,         invert_, gray_,
                  stretch_,           stretchValueX_,          stretchValueY_};
    } else if (imageIndex_ < items_->Count()) {
        const TXPTillerImageItem& item = (*items_)[imageIndex_];
        source = {item.Picture().Graphic(), item.DestRect(width, height),
                  item.GetTile(),           item.GetInvert(),
                  item.GetGray(),           item.GetStretch(),
                  item.GetStretchValueX(),  item.GetStretchValueY()};
    }

    TRect rect = source.Rect;
    if (source.Stretch) {
        Shrink(rect.Left, rect.Right, source.StretchX);
        Shrink(rect.Top, rect.Bottom, source.StretchY);
    }
    TCanvas& drawn = image.Canvas();
    if (source.Graphic) {
        if (source.Tile)
            TileGraphic(drawn, *source.Graphic, rect);
        else
            drawn.StretchDraw(rect, *source.Graphic);
    }
    Fire(OnPaint, drawn, rect);

    if (const String caption = GetCaption(); !caption.empty()) {
        drawn.Font().Assign(Font());
        if (!GetEnabled()) drawn.Font().SetColor(disableFontColor_);
        const TSize extent = drawn.TextExtent(caption);
        const int x = alignment_ == taLeftJustify    ? 2
                      : alignment_ == taRightJustify ? width - extent.cx - 2
                                                     : (width - extent.cx) / 2;
        const int y = (height - extent.cy) / 2;
        drawn.Brush().SetStyle(bsClear);
        drawn.TextOut(x + captionOffsetX_, y + captionOffsetY_, caption);
        drawn.Brush().SetStyle(bsSolid);
    }

    if (source.Gray) GrayBitmap(image);
    if (brightValue_ != 0) BrightenBitmap(image, brightValue_);
    if (source.Invert) InvertBitmap(image);
    if (background) BlendBitmap(image, *background, transparentValue_);

    canvas.CopyRect(area.Offset(offsetX_, offsetY_), image.Canvas(), area);
}

void TXPCustomImage::WndProc(TMessage& message) {
    TKvGraphicControl::WndProc(message);
    if (message.Msg == CM_TEXTCHANGED) Invalidate();
}

bool TXPCustomImage::CanAutoSize(TSize& size) {
    if (picture_.Width() > 0 && picture_.Height() > 0) size = {picture_.Width(), picture_.Height()};
    return true;
}

void TXPCustomImage::PictureChanged() {
    TGraphic* graphic = picture_.Graphic();
    if (graphic) graphic->SetTransparent(transparent_);
    if (GetAutoSize() && picture_.Width() > 0 && picture_.Height() > 0)
        SetBounds(GetLeft(), GetTop(), picture_.Width(), picture_.Height());

    bool opaque = false;
    if (graphic && !graphic->GetTransparent()) {
        const TRect rect = DestRect(graphic->Width(), graphic->Height());
        opaque = rect.Left <= 0 && rect.Top <= 0 && rect.Right >= GetWidth() && rect.Bottom >= GetHeight();
    }
    ControlStyle.Put(csOpaque, opaque);

    if (drawing_)
        Repaint();
    else
        Invalidate();
}

}  // namespace kv
