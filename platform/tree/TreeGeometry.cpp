#include "platform/tree/Glyphs.h"
#include "platform/tree/VirtualStringTree.h"

// Where the tree's rows and cells lie, and how they scroll.

namespace kv {

namespace {

constexpr int kIndent = 18;
constexpr int kCheckBoxRoom = kGlyphSize + 8;
/// How near to a column's right edge the pointer takes hold of it.
constexpr int kDividerReach = 4;
constexpr int kSidewaysStep = 20;

bool Allows(const TScrollBarOptions& options, int bar) {
    return options.ScrollBars == ssBoth || options.ScrollBars == (bar == SB_VERT ? ssVertical : ssHorizontal);
}

/// The offset nearest to `offset` at which a view of `size` shows the stretch, or at least its start.
int OffsetShowing(int start, int end, int offset, int size) {
    return std::min(start, std::max(offset, end - size));
}

/// Takes `width` pixels off the left of `rect`.
TRect TakeLeft(TRect& rect, int width) {
    const TRect taken{rect.Left, rect.Top, rect.Left + width, rect.Bottom};
    rect.Left = taken.Right;
    return taken;
}

/// The bar hides itself when the page holds everything.
void SetScrollBar(HWND window, int bar, int size, int page, int position) {
    SCROLLINFO known{sizeof known, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &known);
    SCROLLINFO wanted = known;
    const bool needed = size > page && page > 0;
    wanted.nMax = needed ? size - 1 : 0;
    wanted.nPage = needed ? page : 0;
    wanted.nPos = needed ? position : 0;
    const bool resized = wanted.nMax != known.nMax || wanted.nPage != known.nPage;
    if (!resized && wanted.nPos == known.nPos) return;
    // Drawing the bar costs more than drawing the rows, and in a long list most steps leave the thumb in
    // place.
    const auto thumb = [&](int offset) { return MulDiv(offset, page, size - page); };
    SetScrollInfo(window, bar, &wanted, resized || thumb(wanted.nPos) != thumb(known.nPos));
}

}  // namespace

TRect TVirtualStringTree::RowArea() const {
    TRect area = GetClientRect();
    area.Top = std::min(header_.ShownHeight(), area.Bottom);
    return area;
}

TRect TVirtualStringTree::RowRect(int row) {
    const int origin = header_.ShownHeight() - offset_.Y;
    return {0, origin + nodes_.RowTop(row), ClientWidth(), origin + nodes_.RowTop(row + 1)};
}

std::vector<TColumnSpan> TVirtualStringTree::Spans() const {
    std::vector<TColumnSpan> spans = header_.Spans(offset_.X);
    if (!spans.empty() && !Allows(ScrollBarOptions, SB_HORZ))
        spans.back().Right = std::clamp(ClientWidth(), spans.back().Left, spans.back().Right);
    return spans;
}

TColumnSpan TVirtualStringTree::GetColumnBounds(int column) const {
    for (const TColumnSpan& span : Spans())
        if (span.Index == column) return span;
    return {};
}

TRect TVirtualStringTree::GetDisplayRect(TVirtualNode* node, int column) {
    Arrange();
    const int row = nodes_.RowOf(*node);
    if (row < 0) return {};
    const TRect rect = RowRect(row);
    if (column == NoColumn) return rect;
    const TColumnSpan span = GetColumnBounds(column);
    return {span.Left, rect.Top, span.Right, rect.Bottom};
}

void TVirtualStringTree::InvalidateNode(TVirtualNode* node) {
    if (HandleAllocated()) InvalidateRect(Handle(), GetDisplayRect(node, NoColumn).Native(), FALSE);
}

/// A centred column without a caption is a check column: the box stands in its middle, and a click anywhere
/// in the cell is meant for it.
auto TVirtualStringTree::SplitMainCell(const TVirtualNode& node, int column, TRect cell) const -> MainCell {
    MainCell parts;
    if (nodes_.IsNested()) {
        cell.Left += node.Level() * kIndent;
        const TRect button = TakeLeft(cell, kIndent);
        if (node.HasChildren()) parts.ExpandButton = button;
    }
    if (ShowsCheckBox(node)) {
        const TVirtualTreeColumn& look = header_.Columns()[column];
        const bool fills = look.GetAlignment() == taCenter && look.GetText().empty();
        parts.CheckBox = TakeLeft(cell, fills ? std::max(cell.Width(), kGlyphSize) : kCheckBoxRoom);
    }
    parts.Content = cell;
    return parts;
}

THitInfo TVirtualStringTree::HitTest(TPoint at) {
    if (!GetClientRect().Contains(at)) return {};
    if (at.Y < header_.ShownHeight()) return HitTestHeader(at.X);
    Arrange();
    const int row = nodes_.RowAt(at.Y - header_.ShownHeight() + offset_.Y);
    if (row >= nodes_.RowCount()) return {};

    THitInfo hit{hpCell, nodes_.Rows()[row], NoColumn};
    for (const TColumnSpan& span : Spans())
        if (at.X >= span.VisibleLeft && at.X < span.Right) hit.Column = span.Index;
    if (hit.Column != NoColumn && hit.Column == header_.MainColumn()) {
        const MainCell parts = SplitMainCell(*hit.Node, hit.Column, GetDisplayRect(hit.Node, hit.Column));
        if (parts.ExpandButton.Contains(at)) hit.Part = hpExpandButton;
        if (parts.CheckBox.Contains(at)) hit.Part = hpCheckBox;
    }
    return hit;
}

/// Of dividers in one place the last wins, so that a column dragged shut can be opened again.
THitInfo TVirtualStringTree::HitTestHeader(int x) const {
    THitInfo hit{hpHeader, nullptr, NoColumn};
    for (const TColumnSpan& span : Spans()) {
        const bool resizable = header_.Options.Has(hoColumnResize) &&
                               header_.Columns()[span.Index].GetOptions().Has(coResizable);
        if (resizable && span.Right >= span.VisibleLeft && std::abs(x - span.Right) <= kDividerReach)
            hit = {hpDivider, nullptr, span.Index};
        else if (hit.Part == hpHeader && x >= span.VisibleLeft && x < span.Right)
            hit.Column = span.Index;
    }
    return hit;
}

TPoint TVirtualStringTree::LimitOffset(TPoint offset) {
    const int right = Allows(ScrollBarOptions, SB_HORZ) ? header_.TotalWidth() - ClientWidth() : 0;
    const int bottom = nodes_.RowTop(nodes_.RowCount()) - RowArea().Height();
    return {std::max(0, std::min(offset.X, right)), std::max(0, std::min(offset.Y, bottom))};
}

void TVirtualStringTree::SetOffset(TPoint value) {
    Arrange();
    if (Changes(offset_, LimitOffset(value))) Invalidate();
}

void TVirtualStringTree::ScrollIntoView(TVirtualNode* node, int column) {
    for (TVirtualNode* above = node->Parent(); above; above = above->Parent())
        if (!above->IsExpanded()) SetExpanded(above, true);
    Arrange();
    UpdateScrollBars();
    const int row = nodes_.RowOf(*node);
    TPoint offset = offset_;
    offset.Y = OffsetShowing(nodes_.RowTop(row), nodes_.RowTop(row + 1), offset.Y, RowArea().Height());
    const TColumnSpan span = GetColumnBounds(column);
    if (span.Index != NoColumn && !header_.Columns()[column].GetOptions().Has(coFixed)) {
        const int origin = offset.X - header_.FixedWidth();
        offset.X = OffsetShowing(span.Left + origin, span.Right + origin, offset.X,
                                 ClientWidth() - header_.FixedWidth());
    }
    SetOffset(offset);
}

/// Brings the offset, the bars and the editor into line with the contents. It runs before each paint, so
/// that no change has to remember it.
void TVirtualStringTree::UpdateScrollBars() {
    if (updatingScrollBars_ || updateCount_ > 0 || !HandleAllocated()) return;
    const ScopedValue updating{updatingScrollBars_, true};
    Arrange();
    const TSize contents{Allows(ScrollBarOptions, SB_HORZ) ? header_.TotalWidth() : 0,
                         Allows(ScrollBarOptions, SB_VERT) ? nodes_.RowTop(nodes_.RowCount()) : 0};

    // Each bar takes room from the other's direction, so both are decided from the room without any.
    const auto style = GetWindowLongW(Handle(), GWL_STYLE);
    const TSize bar{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const TSize room{ClientWidth() + (style & WS_VSCROLL ? bar.cx : 0),
                     RowArea().Height() + (style & WS_HSCROLL ? bar.cy : 0)};
    TSize page = room;
    for (int round = 0; round < 2; ++round) {
        if (contents.cy > page.cy) page.cx = room.cx - bar.cx;
        if (contents.cx > page.cx) page.cy = room.cy - bar.cy;
    }
    SetScrollBar(Handle(), SB_HORZ, contents.cx, page.cx, offset_.X);
    SetScrollBar(Handle(), SB_VERT, contents.cy, page.cy, offset_.Y);
    SetOffset(offset_);
    PlaceEditor();
}

void TVirtualStringTree::HandleScroll(int bar, int request) {
    const Watch alive{this};
    EndEditNode();
    if (!alive) return;

    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Handle(), bar, &info);
    const int line = bar == SB_VERT ? GetDefaultNodeHeight() : kSidewaysStep;
    const int room = bar == SB_VERT ? RowArea().Height() : ClientWidth() - header_.FixedWidth();
    const int page = std::max(room / line, 1) * line;
    TPoint offset = offset_;
    int& position = bar == SB_VERT ? offset.Y : offset.X;
    switch (request) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = info.nMax; break;
        case SB_THUMBTRACK: position = info.nTrackPos; break;
    }
    SetOffset(offset);
}

void TVirtualStringTree::HandleWheel(const TMessage& message) {
    const bool tilted = message.Msg == WM_MOUSEHWHEEL;
    const int bar = tilted || MouseShiftState(LOWORD(message.WParam)).Has(ssShift) ? SB_HORZ : SB_VERT;
    UINT linesPerNotch = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
    const bool pages = linesPerNotch == WHEEL_PAGESCROLL;

    const int turn = GET_WHEEL_DELTA_WPARAM(message.WParam) * (tilted ? 1 : -1);
    wheelRest_ += turn * (pages ? 1 : static_cast<int>(linesPerNotch));
    const int steps = wheelRest_ / WHEEL_DELTA;
    wheelRest_ %= WHEEL_DELTA;
    const int request = steps > 0 ? (pages ? SB_PAGEDOWN : SB_LINEDOWN) : (pages ? SB_PAGEUP : SB_LINEUP);
    const Watch alive{this};
    for (int step = 0; alive && step < std::abs(steps); ++step) HandleScroll(bar, request);
}

}  // namespace kv
