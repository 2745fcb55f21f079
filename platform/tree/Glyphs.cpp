#include "platform/tree/Glyphs.h"

namespace kv {

namespace {

constexpr TColor kBoxFrame = Rgb(28, 81, 128);
constexpr TColor kTick = Rgb(33, 161, 33);
constexpr TColor kMark = Rgb(96, 96, 96);

/// The tick is seven strokes of three pixels, side by side; these are their tops within the box.
constexpr int kTickTops[] = {5, 6, 7, 6, 5, 4, 3};
constexpr int kTickLeft = 3;
constexpr int kTickStroke = 3;
constexpr int kExpandBoxSize = 9;
constexpr int kSortGlyphHeight = 4;

TRect Centered(const TRect& room, int size) {
    return Bounds(room.Left + (room.Width() - size) / 2, room.Top + (room.Height() - size) / 2, size, size);
}

void DrawBox(TCanvas& canvas, const TRect& box, TColor frame) {
    canvas.FillRect(box, frame);
    canvas.FillRect(box.Inflated(-1, -1), clWhite);
}

UINT SystemStyle(TCheckType type) {
    return type == ctRadioButton ? DFCS_BUTTONRADIO : type == ctButton ? DFCS_BUTTONPUSH : DFCS_BUTTONCHECK;
}

}  // namespace

void DrawCheckGlyph(TCanvas& canvas, const TRect& room, TCheckImageKind kind, TCheckType type, bool checked) {
    TRect box = Centered(room, kGlyphSize);
    if (kind == ckSystem || SystemStyle(type) != DFCS_BUTTONCHECK) {
        DrawFrameControl(canvas.Handle(), box.Native(), DFC_BUTTON,
                         SystemStyle(type) | (checked ? DFCS_CHECKED : 0));
        return;
    }
    DrawBox(canvas, box, kBoxFrame);
    if (!checked) return;
    for (int x = box.Left + kTickLeft; const int top : kTickTops)
        canvas.FillRect(Bounds(x++, box.Top + top, 1, kTickStroke), kTick);
}

void DrawExpandGlyph(TCanvas& canvas, const TRect& room, bool expanded) {
    const TRect box = Centered(room, kExpandBoxSize);
    DrawBox(canvas, box, clGray);
    canvas.FillRect(box.Inflated(-2, -kExpandBoxSize / 2), kMark);
    if (!expanded) canvas.FillRect(box.Inflated(-kExpandBoxSize / 2, -2), kMark);
}

void DrawSortGlyph(TCanvas& canvas, const TRect& cell, TSortDirection direction) {
    const int middle = cell.Left + cell.Width() / 2;
    for (int line = 0; line < kSortGlyphHeight; ++line) {
        const int reach = direction == sdAscending ? line : kSortGlyphHeight - 1 - line;
        canvas.FillRect(Bounds(middle - reach, cell.Top + 2 + line, 2 * reach + 1, 1), kMark);
    }
}

}  // namespace kv
