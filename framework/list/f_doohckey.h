#pragma once

#include <span>

#include "framework/list/ColumnInfo.h"
#include "platform/tree/VirtualStringTree.h"

namespace kv {

class TDoohckeyMgr;

/// The skin of one tree: the house look, sorting by a click on a caption, and ticks that follow the
/// selection. It takes the place of seven of the tree's handlers and calls them from its own, so a view sets
/// those before the tree is attached.
class TBaseDoohckey {
public:
    TBaseDoohckey(TDoohckeyMgr& mgr, TVirtualStringTree* tree, bool checkable, bool sortable);
    TBaseDoohckey(const TBaseDoohckey&) = delete;
    ~TBaseDoohckey() { Unhook(); }

    /// Null once the tree is destroyed.
    TVirtualStringTree* Tree() const { return tree_; }
    void Hook(TVirtualStringTree* tree);
    /// Gives the tree back the handlers that it had.
    void Unhook();

private:
    struct Handlers {
        TVTHeaderPaintQueryEvent OnHeaderDrawQueryElements;
        TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
        TVTNodeEvent OnChecked;
        TVTNodeEvent OnChange;
        TVTHeaderClickEvent OnHeaderClick;
        TVTBeforeItemEraseEvent OnBeforeItemErase;
        TVTPaintTextEvent OnPaintText;
    };

    void ExchangeHandlers();

    void DoHeaderDrawQueryElements(TVTHeader& header, THeaderPaintInfo& info, THeaderPaintElements& elements);
    void DoAdvancedHeaderDraw(TVTHeader& header, THeaderPaintInfo& info, THeaderPaintElements elements);
    void DoHeaderClick(TVTHeader& header, int column, TMouseButton button, TShiftState shift, TPoint at);
    void DoBeforeItemErase(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node, const TRect& rect,
                           TColor& color, TItemEraseAction& action);
    void DoPaintText(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node, int column,
                     TVSTTextType textType);
    void DoChange(TVirtualStringTree* sender, TVirtualNode* node);
    void DoChecked(TVirtualStringTree* sender, TVirtualNode* node);

    TDoohckeyMgr& mgr_;
    bool sortable_;
    bool checkable_;
    Weak<TVirtualStringTree> tree_;
    Handlers saved_;
};

/// In a checkable tree a tick always selects its row. This is whether it also works the other way round.
enum class TTickRule { FollowSelection, IgnoreSelection };

/// A registry of skinned trees. It forgets a tree that is destroyed while attached.
class TDoohckeyMgr {
public:
    explicit TDoohckeyMgr(TTickRule tickRule) : TickRule{tickRule} {}

    /// Attaching again renews the style and the hooks; the flags stay those of the first time.
    void Attach(TVirtualStringTree* tree, bool checkable, bool sortable);
    void Detach(TVirtualStringTree* tree);
    /// -1 for a tree that is not attached.
    int IndexOfTree(TVirtualStringTree* tree) const;

    /// Replaces the tree's columns.
    static void LoadColumns(TVirtualStringTree* tree, std::span<const TVSTColumnInfo> columns);
    static void ApplyStyle(TVirtualStringTree* tree, bool sortable);

    /// The height that the style gives every row and the header.
    static constexpr int kRowHeight = 30;

    const TTickRule TickRule;

private:
    std::vector<std::unique_ptr<TBaseDoohckey>> items_;
};

/// The registry of the lists whose ticked rows are exactly their selected rows.
TDoohckeyMgr& DoohckeyMgr();

}  // namespace kv
