/*
 * Paints a windowless button from the PNG that currentPng_ points at, and moves that pointer as
 * the mouse and the enabled state change. Hover and mouse-button messages go through ShowImage,
 * which swaps the pointer and invalidates; Paint then composes image, icon and arrow in an
 * off-screen buffer. An edited image reports through OnChange to PictureChanged, which adapts the
 * size or drops the pointer to an image that became empty. The derived class draws a caption on
 * top and lets one button of a group stay latched, which holds back the hover and release images.
 */
#include "controls/buttons/f_OrdoImageButton.h"

#include "platform/forms/WinControl.h"

namespace kv {
namespace {

constexpr int kInitialSize = 50;
constexpr int kDisabledAlphaDivisor = 3;
constexpr int kArrowMargin = 5;
constexpr int kCaptionMargin = 2;

void DrawDashedOutline(TCanvas& canvas, const TRect& rect) {
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(psDash);
    // Without the clear brush, Rectangle would fill its inside and cover the image already drawn
    // at design time.
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(rect);
}

/// The image's own size in the middle of `area`, shrunk in a direction in which it does not fit.
TRect NaturalRect(const TRect& area, const TGraphic& image) {
    // In an area 50 wide, an image 20 wide starts at (51 - 20) / 2 = 15. One 60 wide starts at 0
    // and is cut to 50, and StretchDraw then squeezes the whole image into that width.
    const int left = std::max(area.Right + 1 - image.Width(), 0) / 2;
    const int top = std::max(area.Bottom + 1 - image.Height(), 0) / 2;
    return Bounds(left, top, image.Width(), image.Height()).Intersection(area);
}

/// The image made `length` long along `axis` by stretching only its middle; as it is when that leaves none.
TPNGObject Sliced(const TPNGObject& image, TSliceAxis axis, int cap, int length) {
    // With a cap of 5, an image 20 long made 100 long keeps 5 pixels at each end, and its middle
    // 10 become 90. At a length of 10 or less the caps leave no middle, so the caller scales the
    // whole image.
    if (cap <= 0 || 2 * cap >= length) return image;
    TPNGObject sliced{axis == saHorizontal ? length : image.Width(),
                      axis == saVertical ? length : image.Height()};
    const auto sources = ThreeSlices(image.Rect(), axis, cap);
    const auto targets = ThreeSlices(sliced.Rect(), axis, cap);
    for (std::size_t i = 0; i < sources.size(); ++i) image.CopyScaled(sources[i], sliced, targets[i]);
    return sliced;
}

}  // namespace

void MakeDisabledPng(const TPNGObject& source, TPNGObject& dest) {
    // The work is done on a copy, so dest changes only once, in the final Assign. Integer division
    // turns an alpha of 255 into 85.
    TPNGObject faded = source;
    faded.CreateAlpha();
    if (faded.ColorType() != COLOR_PALETTE)
        for (int y = 0; y < faded.Height(); ++y)
            for (TPNGPixel& pixel : faded.Row(y)) pixel.Alpha /= kDisabledAlphaDivisor;
    dest.Assign(faded);
}

TPNGImageButton::TPNGImageButton() {
    ControlStyle.Include(csReplicatable);
    SetClientSize(kInitialSize, kInitialSize);
    SetAutoSize(true);
    Canvas().Brush().SetColor(clBtnFace);
    // Each handler captures its own copy of the pointer, as the loop variable is gone by the time
    // an image changes.
    for (TPNGObject* image : {&pngImg_, &pngOver_, &pngDown_, &pngUp_, &pngDisabled_})
        image->OnChange = [this, image] { PictureChanged(*image); };
    icon_.OnChange = popupArrow_.OnChange = [this] { Invalidate(); };
}

void TPNGImageButton::SetPngImg(const TPNGObject& value) {
    if (GetAutoSize()) SetClientSize(value.Width(), value.Height());
    pngImg_.Assign(value);
}

void TPNGImageButton::SetPopupMenu(TPopupMenu* value) {
    TGraphicControl::SetPopupMenu(value);
    Invalidate();
}

void TPNGImageButton::SetParent(TWinControl* value) {
    TGraphicControl::SetParent(value);
    if (value) value->DoubleBuffered = true;
}

void TPNGImageButton::Click() {
    if (GetEnabled()) TGraphicControl::Click();
}

void TPNGImageButton::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CM_MOUSEENTER: return HandleHover(pngOver_, OnMouseEnter);
        case CM_MOUSELEAVE: return HandleHover(pngImg_, OnMouseLeave);
        case CM_ENABLEDCHANGED: return HandleEnabledChanged();
        default: return TGraphicControl::WndProc(message);
    }
}

void TPNGImageButton::Paint() {
    if (painting_) return;
    const ScopedValue painting{painting_, true};
    // The pointer is null at first and after the shown image was emptied; both cases fall back to
    // the normal image.
    if (!currentPng_ || currentPng_->Empty()) currentPng_ = &pngImg_;
    const TPNGObject& image = !GetEnabled() && !pngDisabled_.Empty() ? pngDisabled_ : *currentPng_;
    const TRect area = GetClientRect();
    if (image.Empty()) return DrawDashedOutline(Canvas(), area);

    TBitmap buffer{area.Right, area.Bottom};
    // The buffer starts with what already lies behind the button, so that the see-through parts of
    // the PNG blend with it.
    buffer.Canvas().CopyRect(area, Canvas(), area);
    DrawImage(buffer.Canvas(), area, image);
    DrawOverlays(buffer.Canvas(), area);
    if (IsDesigning()) DrawDashedOutline(buffer.Canvas(), area);
    Canvas().Draw(0, 0, buffer);
}

void TPNGImageButton::DblClick() {
    if (GetEnabled()) TGraphicControl::DblClick();
}

void TPNGImageButton::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    if (button != mbLeft || !GetEnabled()) return;
    ShowImage(pngDown_);
    TGraphicControl::MouseDown(button, shift, at);
}

void TPNGImageButton::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    if (button != mbLeft || !GetEnabled()) return;
    // Away from the button, nothing would come to end the hover image.
    const bool over = GetClientRect().Contains(at);
    // ShowImage returns false for an empty pngUp_, so a release falls back to the hover image
    // while the mouse is over the button, and otherwise to the normal one.
    if (!ShowImage(pngUp_) && !(over && ShowImage(pngOver_))) ShowNormalImage();
    TGraphicControl::MouseUp(button, shift, at);
}

bool TPNGImageButton::ShowImage(const TPNGObject& image) {
    if (image.Empty() || !Changes(currentPng_, &image)) return false;
    Invalidate();
    return true;
}

void TPNGImageButton::PictureChanged(const TPNGObject& image) {
    if (image.Empty() && &image == currentPng_) {
        currentPng_ = nullptr;
    } else if (GetAutoSize()) {
        // The normal image sets the size outright, while the others can only enlarge it: on a 50
        // by 50 button, a hover image of 60 by 40 gives 60 by 50.
        const TSize least = &image == &pngImg_ ? TSize{} : BoundsRect().Size();
        SetClientSize(std::max(image.Width(), least.cx), std::max(image.Height(), least.cy));
    }
    Invalidate();
    Fire(OnPictureChange, this);
}

void TPNGImageButton::DrawImage(TCanvas& canvas, const TRect& area, const TPNGObject& image) const {
    if (tile_) {
        canvas.Brush().SetBitmap(image.ToBitmap());
        canvas.FillRect(area);
    } else if (stretch_) {
        // Stretching one axis after the other keeps the corners unscaled, since each pass leaves
        // its own edge strips alone.
        const TPNGObject tall = Sliced(image, saVertical, fixed_.cy, area.Bottom);
        canvas.StretchDraw(area, Sliced(tall, saHorizontal, fixed_.cx, area.Right));
    } else {
        canvas.StretchDraw(NaturalRect(area, image), image);
    }
}

void TPNGImageButton::DrawOverlays(TCanvas& canvas, const TRect& area) const {
    const auto draw = [&](const TPicture& picture, int left, TPoint offset) {
        if (!picture.Empty())
            canvas.Draw(left + offset.X, (area.Bottom - picture.Height()) / 2 + offset.Y, *picture.Graphic());
    };
    if (GetEnabled() && GetPopupMenu())
        draw(popupArrow_, area.Right - popupArrow_.Width() - kArrowMargin, popupArrowOffset_);
    draw(icon_, (area.Right - icon_.Width()) / 2, iconOffset_);
}

void TPNGImageButton::HandleHover(const TPNGObject& image, const TNotifyEvent& event) {
    if (!GetEnabled()) return;
    // A latched button keeps its image, but the event still fires.
    if (!StaysPressed()) ShowImage(image);
    Fire(event, this);
}

void TPNGImageButton::HandleEnabledChanged() {
    if (GetEnabled()) {
        ShowNormalImage();
    } else {
        // An image that was supplied, or made on an earlier disabling, is used as it is.
        if (pngDisabled_.Empty()) MakeDisabledPng(pngImg_, pngDisabled_);
        currentPng_ = &pngDisabled_;
    }
    Repaint();
}

void TPNGImageButtonEx::SetDown(bool value) {
    // The new value must be stored first, because StaysPressed reads down_. A button going up
    // therefore leaves its group alone.
    Change(down_, value);
    if (StaysPressed()) ReleaseGroup();
}

void TPNGImageButtonEx::WndProc(TMessage& message) {
    if (message.Msg == CM_TEXTCHANGED) Invalidate();
    TPNGImageButton::WndProc(message);
}

void TPNGImageButtonEx::Paint() {
    TPNGImageButton::Paint();
    const String caption = GetCaption();
    if (caption.empty()) return;

    TCanvas& canvas = Canvas();
    // Assigning the font at every painting also takes back the grey of an earlier disabled one.
    canvas.Font().Assign(Font());
    if (!GetEnabled()) canvas.Font().SetColor(clGrayText);
    const TSize size = canvas.TextExtent(caption);
    const int spare = GetWidth() - size.cx;
    // With 100 pixels of width and a caption of 40, spare is 60, so the text starts at 30 when
    // centred, at 2 on the left and at 58 on the right.
    const int left = alignment_ == taCenter        ? spare / 2
                     : alignment_ == taLeftJustify ? kCaptionMargin
                                                   : spare - kCaptionMargin;
    const TPoint at = TPoint{left, (GetHeight() - size.cy) / 2} + captionOffset_;
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(GetClientRect(), at.X, at.Y, caption);
}

void TPNGImageButtonEx::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    // The inherited call runs event handlers, which may destroy the button, so self is tested
    // before any member is read again.
    const Weak<TPNGImageButtonEx> self{this};
    const bool latches = button == mbLeft && GetEnabled();
    TPNGImageButton::MouseDown(button, shift, at);
    if (self && latches && groupIndex_ != 0 && !down_ && !PngDown().Empty()) SetDown(true);
}

void TPNGImageButtonEx::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    // A button that is down skips the inherited release, so its pressed image stays.
    if (!down_) TPNGImageButton::MouseUp(button, shift, at);
}

void TPNGImageButtonEx::ReleaseGroup() {
    if (!GetParent()) return;
    for (TControl* sibling : GetParent()->Controls()) {
        auto* other = dynamic_cast<TPNGImageButtonEx*>(sibling);
        if (!other || other == this || other->groupIndex_ != groupIndex_) continue;
        // This cannot recurse: with down_ false, the sibling's StaysPressed is false and it
        // releases no one.
        other->SetDown(false);
        other->ShowNormalImage();
    }
}

}  // namespace kv
