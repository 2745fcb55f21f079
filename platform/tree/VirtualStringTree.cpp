/*
 * Keeps a tree's nodes, their order and their window in step, and puts costly work off. A new node
 * just marks sorting as due; Arrange later runs OnInitNode for the nodes that have not had it and
 * then sorts, reached through GetFirst, EndUpdate or a changed sort column. A counter lets updates
 * nest and holds back sorting and redrawing. WndProc answers messages itself, passes them to
 * TCustomControl or does both, and Paint draws by way of a bitmap.
 */
#include "platform/tree/VirtualStringTree.h"

#include "platform/tree/TreePainter.h"

namespace kv {

TVirtualStringTree::TVirtualStringTree() : header_{[this] { Redraw(); }, [this] { SortChanged(); }} {
    ControlStyle = ControlStyle - TControlStyle{csSetCaption} + TControlStyle{csOpaque};
    TabStop = true;
    SetParentColor(false);
    SetBounds(0, 0, 200, 100);
}

void TVirtualStringTree::BeforeDestruction() {
    // For good: the columns report that they go when the rest of the tree is gone already.
    BeginUpdate();
    edit_ = {};
    closedLink_ = nullptr;
    TCustomControl::BeforeDestruction();
}

void TVirtualStringTree::SetBorderStyle(TBorderStyle value) {
    if (Changes(borderStyle_, value)) RecreateWnd();
}

void TVirtualStringTree::SetDefaultNodeHeight(int value) {
    nodes_.SetDefaultHeight(value);
    Redraw();
}

TVirtualNode* TVirtualStringTree::AddChild(TVirtualNode* parent, std::intptr_t data) {
    TVirtualNode* node = nodes_.Add(parent, data);
    sortPending_ = true;
    Redraw();
    return node;
}

void TVirtualStringTree::Clear() {
    CancelEditNode();
    ++generation_;
    nodes_.Clear();
    initialized_ = 0;
    checked_.Clear();
    focusedNode_ = anchor_ = nullptr;
    hot_ = pressed_ = {};
    offset_.Y = 0;
    paintFailure_ = nullptr;
    Redraw();
    // Last, because OnChange may run here and its handler may refill the tree, so the other fields
    // must be reset by then.
    ClearSelection();
}

void TVirtualStringTree::EndUpdate() {
    // A call without BeginUpdate is ignored. After two BeginUpdate calls the first EndUpdate takes
    // the count from 2 to 1 and returns; the second goes on.
    if (updateCount_ == 0 || --updateCount_ > 0) return;
    Redraw();
    Arrange();
    // The flag falls before the call, so an update inside the OnChange handler does not report the
    // same change again.
    if (std::exchange(changePending_, false)) SelectionChanged(nullptr);
}

TVirtualNode* TVirtualStringTree::GetFirst() {
    Arrange();
    return nodes_.First();
}

TNodeList TVirtualStringTree::Nodes() {
    TNodeList all;
    all.reserve(TotalCount());
    for (TVirtualNode* node = GetFirst(); node; node = GetNext(node)) all.push_back(node);
    return all;
}

String TVirtualStringTree::CellText(TVirtualNode* node, int column) {
    String text = DefaultText;
    Fire(OnGetText, this, node, column, ttNormal, text);
    return text;
}

void TVirtualStringTree::SetExpanded(TVirtualNode* node, bool value) {
    nodes_.SetExpanded(*node, value);
    // Collapsing can hide the focused node, whose row is then negative; the focus moves to the
    // collapsed node.
    if (focusedNode_ && !value && nodes_.RowOf(*focusedNode_) < 0) focusedNode_ = node;
    Redraw();
}

void TVirtualStringTree::FullExpand() {
    nodes_.ExpandAll();
    Redraw();
}

void TVirtualStringTree::InitNodes() {
    // A handler that walks the tree comes back here through GetFirst and is turned away by the
    // flag. With 5 nodes and initialized_ at 3, the handler runs for ids 3 and 4.
    if (initializing_ || initialized_ == nodes_.Count()) return;
    const ScopedValue initializing{initializing_, true};
    const TVTNodeEvent init = OnInitNode;
    // Without a handler the nodes still count as done, so one assigned later does not run for
    // them.
    if (!init) initialized_ = nodes_.Count();
    while (initialized_ < nodes_.Count()) init(this, nodes_.ById(initialized_++));
}

/// Does what adding nodes has put off.
void TVirtualStringTree::Arrange() {
    InitNodes();
    // During an update the flag is left set, and EndUpdate sorts.
    if (updateCount_ == 0 && std::exchange(sortPending_, false)) Sort();
}

void TVirtualStringTree::Sort() {
    const int column = header_.GetSortColumn();
    const TVTCompareEvent compare = OnCompareNodes;
    if (!compare || column == NoColumn || !TreeOptions.AutoOptions.Has(toAutoSort)) return;
    const bool ascending = header_.GetSortDirection() == sdAscending;
    nodes_.Sort([&](TVirtualNode* first, TVirtualNode* second) {
        int result = 0;
        compare(this, first, second, column, result);
        // Equal nodes give false in both directions, as a strict ordering requires. A result of 5
        // puts the second node first when ascending, the first when descending.
        return ascending ? result < 0 : result > 0;
    });
}

void TVirtualStringTree::SortChanged() {
    sortPending_ = true;
    Redraw();
    Arrange();
}

void TVirtualStringTree::Redraw() {
    if (updateCount_ == 0 && !initializing_) Invalidate();
}

void TVirtualStringTree::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (borderStyle_ == bsNone ? 0 : WS_BORDER);
}

void TVirtualStringTree::WndProc(TMessage& message) {
    // A return ends the message here; a break hands it on to TCustomControl as well.
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return HandlePress(message, mbLeft);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return HandlePress(message, mbRight);
        case WM_LBUTTONUP: return HandleRelease(message, mbLeft);
        case WM_RBUTTONUP: return HandleRelease(message, mbRight);
        case WM_MOUSEMOVE: HandleMove(message.Pos(), MouseShiftState(message.WParam)); break;
        case CM_MOUSELEAVE: SetHot({}); break;
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL: return HandleWheel(message);
        case WM_HSCROLL: return HandleScroll(SB_HORZ, LOWORD(message.WParam));
        case WM_VSCROLL: return HandleScroll(SB_VERT, LOWORD(message.WParam));
        case WM_SETCURSOR:
            if ((message.Result = ChooseCursor(message))) return;
            break;
        case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        case CM_WANTSPECIALKEY: message.Result = message.WParam == VK_RETURN && Has(toEditable); return;
        // Reports the background as erased: Paint covers the area from the buffer, and erasing
        // first would flicker.
        case WM_ERASEBKGND: message.Result = 1; return;
        case WM_PAINT: UpdateScrollBars(); break;
        case WM_NCPAINT: TCustomControl::WndProc(message); return PaintFrame();
        case WM_SIZE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate(); break;
        case kReportPaintFailure: return ReportPaintFailure();
        case kCheckEditorFocus: return EditorHasFocus() ? void() : EndEditNode();
        case kReleaseEditor: closedLink_ = nullptr; return;
    }
    TCustomControl::WndProc(message);
}

void TVirtualStringTree::Paint() {
    const TRect area = Canvas().ClipRect().Intersection(GetClientRect());
    if (area.IsEmpty()) return;
    if (buffer_.Width() < area.Right || buffer_.Height() < area.Bottom)
        buffer_.SetSize(ClientWidth(), ClientHeight());
    // The painter returns its failure instead of throwing, so the buffer still reaches the screen.
    const std::exception_ptr failure = TTreePainter{*this, buffer_.Canvas(), area}.Paint();
    Canvas().CopyRect(area, buffer_.Canvas(), area);
    if (frameColor_ != Colors.BorderColor) PaintFrame();
    // A message box uncovers the cell that failed, which would fail again and bring the next box.
    if (failure && !paintFailure_) {
        paintFailure_ = failure;
        Post(kReportPaintFailure);
    }
}

void TVirtualStringTree::ReportPaintFailure() {
    // Clear may have emptied the field since the message was posted. Otherwise it stays set, which
    // keeps Paint from posting again.
    if (paintFailure_) std::rethrow_exception(paintFailure_);
}

void TVirtualStringTree::PaintFrame() {
    // A border width of 3 plus the single line makes 4 rings, inset by 0 to 3 pixels.
    const int rings = GetBorderWidth() + (borderStyle_ == bsNone ? 0 : 1);
    const WindowDC dc{Handle(), WindowDC::WholeWindow};
    TCanvas canvas{dc.Get()};
    canvas.Brush().SetColor(frameColor_ = Colors.BorderColor);
    for (int ring = 0; ring < rings; ++ring)
        canvas.FrameRect(Bounds(0, 0, GetWidth(), GetHeight()).Inflated(-ring, -ring));
}

}  // namespace kv
