#pragma once

#include "platform/tree/TreeTypes.h"

// The small pictures of a tree. Each is drawn in the middle of the room that it is given.

namespace kv {

inline constexpr int kGlyphSize = 13;

void DrawCheckGlyph(TCanvas& canvas, const TRect& room, TCheckImageKind kind, TCheckType type, bool checked);
void DrawExpandGlyph(TCanvas& canvas, const TRect& room, bool expanded);
/// At the top of the caption's cell, where it takes no room from the text.
void DrawSortGlyph(TCanvas& canvas, const TRect& cell, TSortDirection direction);

}  // namespace kv
