#include "controls/painting/Pictures.h"
#include "controls/panels/XPTillerPanel.h"

namespace kv {
namespace {

/// The `TransparentValue` at which the panel paints nothing of its own.
constexpr BYTE kSeeThrough = 255;
/// By `TAlignment`.
constexpr UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

void DrawDesignFrame(TCanvas& canvas, const TRect& rect) {
    canvas.Pen() = {};
    canvas.Pen().SetStyle(psDash);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(rect);
}

}  // namespace

void TXPTillerCustomPanel::EndUpdate(bool rebuildBackground, const TRect* rect) {
    if (paintLocks_ == 0 || --paintLocks_ > 0) return;
    if (rebuildBackground) InvalidateBackground();
    if (!rect)
        Invalidate();
    else if (HandleAllocated())
        InvalidateRect(Handle(), rect->Native(), FALSE);
    Update();
}

void TXPTillerCustomPanel::InvalidateBackground(bool childrenOnly) {
    if (!backgroundBounds_) return;
    if (!childrenOnly) {
        backgroundBounds_.reset();
        bufferStale_ = true;
    }
    for (TXPTillerCustomPanel* child : TransparentChildren()) child->InvalidateBackground();
}

/// The frame and the transparent child panels show the same picture as the client area.
void TXPTillerCustomPanel::Invalidate() {
    bufferStale_ = true;
    TKvCustomControl::Invalidate();
    if (HandleAllocated() && HasFrame())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    for (TXPTillerCustomPanel* child : TransparentChildren()) child->RedrawBackground();
}

void TXPTillerCustomPanel::Paint() {
    if (!IsSettled() || painting_ || paintLocks_ > 0) return;
    const ScopedValue painting{painting_, true};
    RenderBuffer();
    Canvas().CopyRect(GetClientRect(), buffer_.Canvas(), InnerRect());
    Fire(OnPaint, this);
}

void TXPTillerCustomPanel::PaintToBitmap(TBitmap& dest, TBitmap& background) {
    const TRect whole = GetControlRect();
    BuildBackground(background);
    dest.SetSize(whole.Width(), whole.Height());
    TCanvas& canvas = dest.Canvas();
    canvas.Draw(0, 0, background);

    if (!GetTransparent() || transparentValue_ != kSeeThrough) {
        PaintFill(canvas);
        DrawCaption(canvas, InnerRect());
        if (GetTransparent()) BlendBitmap(dest, background, transparentValue_);
    }

    canvas.Pen() = Canvas().Pen();
    canvas.Brush() = Canvas().Brush();
    canvas.Font().Assign(Canvas().Font());
    frame_.Color = GetColor();
    frame_.ParentColor = GetParent() ? GetParent()->GetColor() : GetColor();
    DrawFrameBorders(canvas, whole, frame_);
    if (IsDesigning() && designFrame_ && GetBorderWidth() == 0) DrawDesignFrame(canvas, whole);
}

void TXPTillerCustomPanel::BuildBackground(TBitmap& bitmap) {
    const bool own = &bitmap == &background_;
    if (own && backgroundBounds_ == BoundsRect()) return;
    bitmap.SetSize(BoundsRect().Width(), BoundsRect().Height());
    if (auto* parent = dynamic_cast<TXPTillerCustomPanel*>(GetParent()))
        CopyParentPanel(*parent, bitmap);
    else
        DrawParentBackground(*this, bitmap.Canvas().Handle(), false);
    if (!own) return;
    backgroundBounds_ = BoundsRect();
    InvalidateBackground(true);
}

void TXPTillerCustomPanel::UpdateChildBackgrounds(TBitmap& bitmap) {
    for (TXPTillerCustomPanel* child : TransparentChildren()) {
        CopyUnder(*child, bitmap, child->background_);
        child->backgroundBounds_ = child->BoundsRect();
        child->UpdateChildBackgrounds(child->background_);
    }
}

void TXPTillerCustomPanel::DrawCaption(TCanvas& canvas, TRect rect) {
    const String caption = GetCaption();
    if (caption.empty()) return;
    canvas.Font().Assign(Font());
    canvas.Brush().SetStyle(bsClear);
    const UINT flags = DrawTextBiDiModeFlags(DT_WORDBREAK | DT_EXPANDTABS | kAlignmentFlags[alignment_]);

    ++rect.Left;
    const int height = canvas.DrawText(caption, std::as_const(rect), flags | DT_CALCRECT);
    if (alignmentVertical_ == avCenter) rect.Top = (rect.Top + rect.Bottom - height) / 2;
    if (alignmentVertical_ == avBottom) rect.Top = rect.Bottom - height - 1;

    if (!GetEnabled()) {
        canvas.Font().SetColor(clBtnHighlight);
        canvas.DrawText(caption, rect.Offset(1, 1), flags);
        canvas.Font().SetColor(clBtnShadow);
    }
    canvas.DrawText(caption, rect, flags);
}

TRect TXPTillerCustomPanel::GetPictureRect(const TPicture& picture, TXPTilrePictureOptions options,
                                           const TRect& bounds) const {
    return PictureRect({picture.Width(), picture.Height()}, bounds.Size(),
                       {.Stretch = options.Has(poStretch),
                        .Proportional = options.Has(poProportional),
                        .Tile = options.Has(poTile),
                        .Center = options.Has(poCenter)});
}

std::vector<TXPTillerCustomPanel*> TXPTillerCustomPanel::TransparentChildren() const {
    std::vector<TXPTillerCustomPanel*> panels;
    for (TControl* child : Controls())
        if (auto* panel = dynamic_cast<TXPTillerCustomPanel*>(child); panel && panel->GetTransparent())
            panels.push_back(panel);
    return panels;
}

void TXPTillerCustomPanel::RedrawBackground() {
    InvalidateBackground();
    Invalidate();
}

void TXPTillerCustomPanel::HandleErase(TMessage& message) {
    message.Result = 1;
    if (paintLocks_ > 0 || !message.DC()) return;
    BuildBackground(background_);
    const bool intoBuffer = message.WParam == static_cast<WPARAM>(message.LParam);
    if (IsDesigning() || GetTransparent() || (DoubleBuffered && !intoBuffer)) return;
    CopyPixels(message.DC(), GetClientRect(), background_.Canvas().Handle(), InnerRect());
}

void TXPTillerCustomPanel::PaintFrame() {
    if (!HasFrame() || paintLocks_ > 0) return;
    const TRect inner = InnerRect();
    TBitmap look;
    // What a descendant adds lies in the client area.
    TXPTillerCustomPanel::PaintToBitmap(look, background_);
    const WindowDC dc{Handle(), WindowDC::WholeWindow};
    ExcludeClipRect(dc.Get(), inner.Left, inner.Top, inner.Right, inner.Bottom);
    look.Draw(dc.Get(), look.Rect());
}

void TXPTillerCustomPanel::RenderBuffer() {
    bufferStale_ = false;
    PaintToBitmap(buffer_, background_);
}

void TXPTillerCustomPanel::CopyParentPanel(TXPTillerCustomPanel& parent, TBitmap& bitmap) {
    // A parent that its children cover is never asked to paint.
    if (parent.bufferStale_ || parent.buffer_.Rect() != parent.GetControlRect()) parent.RenderBuffer();
    parent.CopyUnder(*this, parent.buffer_, bitmap);

    // This panel's window starts at its top-left corner in the parent's client area.
    const HDC dc = bitmap.Canvas().Handle();
    const SavedDC saved{dc};
    OffsetViewportOrgEx(dc, -BoundsRect().Left, -BoundsRect().Top, nullptr);
    IntersectClipRect(dc, 0, 0, parent.ClientWidth(), parent.ClientHeight());
    parent.PaintControls(dc);
}

void TXPTillerCustomPanel::CopyUnder(const TControl& child, TBitmap& look, TBitmap& bitmap) const {
    const TPoint at = ClientToBitmap(child.BoundsRect().TopLeft());
    bitmap.SetSize(child.BoundsRect().Width(), child.BoundsRect().Height());
    bitmap.Canvas().Draw(-at.X, -at.Y, look);
}

void TXPTillerCustomPanel::PaintFill(TCanvas& canvas) {
    const TRect whole = GetControlRect();
    if (useGradients_)
        return PaintGradient(canvas, whole, gradientDirection_, gradientColorStart_, gradientColorStop_);
    if (picture_.Empty()) return canvas.FillRect(whole, GetColor());

    const TRect place = GetPictureRect(picture_, pictureOptions_, whole);
    if (!pictureOptions_.Has(poTile)) return canvas.StretchDraw(place, *picture_.Graphic());
    const SavedDC saved{canvas.Handle()};
    IntersectClipRect(canvas.Handle(), place.Left, place.Top, place.Right, place.Bottom);
    TileGraphic(canvas, *picture_.Graphic(), whole);
}

}  // namespace kv
