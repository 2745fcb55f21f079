#include "framework/list/f_doohckey.h"

namespace kv {

namespace {

constexpr int kHeaderFontSize = 9;
constexpr TColor kHeaderFace = Rgb(233, 238, 241);
constexpr TColor kHeaderEdge = Rgb(218, 217, 217);
constexpr TColor kBorder = Rgb(233, 233, 233);
constexpr TColor kGridLine = Rgb(228, 228, 228);

/// Column 0 holds the check boxes.
constexpr int kFirstSortableColumn = 1;

void SortBy(TVTHeader& header, int column) {
    const int previous = header.GetSortColumn();
    if (column == previous)
        return header.SetSortDirection(header.GetSortDirection() == sdAscending ? sdDescending : sdAscending);
    header.Columns()[column].SetColor(clWhite);
    if (previous != NoColumn) header.Columns()[previous].SetOption(coParentColor, true);
    header.SetSortColumn(column);
}

}  // namespace

TBaseDoohckey::TBaseDoohckey(TDoohckeyMgr& mgr, TVirtualStringTree* tree, bool checkable, bool sortable)
    : mgr_{mgr}, sortable_{sortable}, checkable_{checkable} {
    Hook(tree);
}

void TBaseDoohckey::Hook(TVirtualStringTree* tree) {
    tree_ = tree;
    mgr_.ApplyStyle(tree, sortable_);
    saved_ = {
        .OnHeaderDrawQueryElements = Handler(this, &TBaseDoohckey::DoHeaderDrawQueryElements),
        .OnAdvancedHeaderDraw = Handler(this, &TBaseDoohckey::DoAdvancedHeaderDraw),
        .OnChecked = checkable_ ? Handler(this, &TBaseDoohckey::DoChecked) : tree->OnChecked,
        .OnChange = checkable_ ? Handler(this, &TBaseDoohckey::DoChange) : tree->OnChange,
        .OnHeaderClick = Handler(this, &TBaseDoohckey::DoHeaderClick),
        .OnBeforeItemErase = Handler(this, &TBaseDoohckey::DoBeforeItemErase),
        .OnPaintText = Handler(this, &TBaseDoohckey::DoPaintText),
    };
    ExchangeHandlers();
}

void TBaseDoohckey::Unhook() {
    if (tree_) ExchangeHandlers();
    tree_ = nullptr;
}

void TBaseDoohckey::ExchangeHandlers() {
    std::swap(saved_.OnHeaderDrawQueryElements, tree_->OnHeaderDrawQueryElements);
    std::swap(saved_.OnAdvancedHeaderDraw, tree_->OnAdvancedHeaderDraw);
    std::swap(saved_.OnChecked, tree_->OnChecked);
    std::swap(saved_.OnChange, tree_->OnChange);
    std::swap(saved_.OnHeaderClick, tree_->OnHeaderClick);
    std::swap(saved_.OnBeforeItemErase, tree_->OnBeforeItemErase);
    std::swap(saved_.OnPaintText, tree_->OnPaintText);
}

void TBaseDoohckey::DoHeaderDrawQueryElements(TVTHeader& header, THeaderPaintInfo& info,
                                              THeaderPaintElements& elements) {
    elements.Include(hpeBackground);
    Fire(saved_.OnHeaderDrawQueryElements, header, info, elements);
}

void TBaseDoohckey::DoAdvancedHeaderDraw(TVTHeader& header, THeaderPaintInfo& info,
                                         THeaderPaintElements elements) {
    Fire(saved_.OnAdvancedHeaderDraw, header, info, elements);
    const TRect& cell = info.PaintRectangle;
    TCanvas& canvas = *info.TargetCanvas;
    canvas.FillRect(cell, kHeaderFace);
    // A right and a bottom edge. The line ends short of the bottom-left corner, as a line does.
    canvas.Pen().SetColor(kHeaderEdge);
    canvas.Polyline(
        {{cell.Right - 1, cell.Top}, {cell.Right - 1, cell.Bottom - 1}, {cell.Left, cell.Bottom - 1}});
}

void TBaseDoohckey::DoHeaderClick(TVTHeader& header, int column, TMouseButton button, TShiftState shift,
                                  TPoint at) {
    const Finally chain{[&] { Fire(saved_.OnHeaderClick, header, column, button, shift, at); }};
    if (button == mbLeft && column >= kFirstSortableColumn) SortBy(header, column);
}

void TBaseDoohckey::DoBeforeItemErase(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node,
                                      const TRect& rect, TColor& color, TItemEraseAction& action) {
    if (node->Index() % 2 != 0) color = clWhite;
    action = eaColor;
    Fire(saved_.OnBeforeItemErase, sender, canvas, node, rect, color, action);
}

void TBaseDoohckey::DoPaintText(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node, int column,
                                TVSTTextType textType) {
    if (sender->GetSelected(node)) canvas.Font().SetColor(clHighlightText);
    Fire(saved_.OnPaintText, sender, canvas, node, column, textType);
}

void TBaseDoohckey::DoChange(TVirtualStringTree* sender, TVirtualNode* node) {
    if (mgr_.TickRule == TTickRule::IgnoreSelection) return;
    const Finally chain{[&] { Fire(saved_.OnChange, sender, node); }};
    sender->CheckSelectedRoots();
}

void TBaseDoohckey::DoChecked(TVirtualStringTree* sender, TVirtualNode* node) {
    // Selecting runs the view's change handler, which may free this skin, or the node.
    const Finally chain{[&, saved = saved_.OnChecked, alive = TVirtualStringTree::Watch{sender}] {
        if (alive) Fire(saved, sender, node);
    }};
    sender->SetSelected(node, sender->GetCheckState(node) == csCheckedNormal);
}

void TDoohckeyMgr::Attach(TVirtualStringTree* tree, bool checkable, bool sortable) {
    if (!tree) return;
    std::erase_if(items_, [](const auto& item) { return !item->Tree(); });
    if (const int index = IndexOfTree(tree); index >= 0) {
        items_[index]->Unhook();
        items_[index]->Hook(tree);
    } else {
        items_.push_back(std::make_unique<TBaseDoohckey>(*this, tree, checkable, sortable));
    }
}

void TDoohckeyMgr::Detach(TVirtualStringTree* tree) {
    if (const int index = IndexOfTree(tree); index >= 0) items_.erase(items_.begin() + index);
}

int TDoohckeyMgr::IndexOfTree(TVirtualStringTree* tree) const {
    const auto found = std::ranges::find(items_, tree, &TBaseDoohckey::Tree);
    return tree && found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

void TDoohckeyMgr::LoadColumns(TVirtualStringTree* tree, std::span<const TVSTColumnInfo> columns) {
    tree->Header().Columns().Clear();
    for (const TVSTColumnInfo& info : columns) {
        TVirtualTreeColumn& column = tree->Header().Columns().Add();
        column.SetText(String{info.Text});
        column.SetMinWidth(info.MinWidth);
        column.SetWidth(info.Width);
        column.ImageIndex = info.ImageIndex;
        column.SetAlignment(info.Alignment);
        column.Tag = info.Tag;
        column.SetOption(coVisible, info.Visible);
        column.SetOption(coFixed, info.Fixed);
    }
}

void TDoohckeyMgr::ApplyStyle(TVirtualStringTree* tree, bool sortable) {
    TVTHeader& header = tree->Header();
    header.Options += {hoHotTrack, hoOwnerDraw};
    header.Font().SetName("微软雅黑");
    header.Font().SetSize(kHeaderFontSize);
    header.Font().SetColor(clBlack);
    tree->LineStyle = lsSolid;

    TStringTreeOptions& options = tree->TreeOptions;
    options.SelectionOptions +=
        {toDisableDrawSelection, toExtendedFocus, toFullRowSelect, toRightClickSelect};
    options.PaintOptions.Include(toHideFocusRect);
    if (sortable) options.AutoOptions.Include(toAutoSort);
    tree->ScrollBarOptions.ScrollBarStyle = sbmFlat;
    tree->SetDefaultNodeHeight(TDoohckeyMgr::kRowHeight);
    header.SetHeight(TDoohckeyMgr::kRowHeight);
    tree->SetBorderStyle(bsNone);
    tree->SetBorderWidth(1);

    TVTColors& colors = tree->Colors;
    colors.BorderColor = kBorder;
    colors.GridLineColor = kGridLine;
    colors.UnfocusedSelectionColor = colors.FocusedSelectionColor;
    colors.UnfocusedSelectionBorderColor = colors.FocusedSelectionBorderColor;
    tree->BevelKind = bkNone;
    tree->BevelInner = tree->BevelOuter = bvNone;
    options.PaintOptions.Exclude(toHotTrack);
    tree->DefaultText.clear();
    tree->CheckImageKind = ckXP;
}

TDoohckeyMgr& DoohckeyMgr() {
    static TDoohckeyMgr mgr{TTickRule::FollowSelection};
    return mgr;
}

}  // namespace kv
