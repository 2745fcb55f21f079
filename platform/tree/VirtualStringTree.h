#pragma once

#include "platform/forms/Bitmap.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/WinControl.h"
#include "platform/tree/CellWriter.h"
#include "platform/tree/TreeTypes.h"

namespace kv {

/// A list with columns whose rows may nest. It stores no text but asks for that of the cells on the screen,
/// so painting, scrolling and clicking take the same time however many rows there are.
///
/// The handlers of mouse, key, change and edit events may open dialogs and clear or refill the tree. Those
/// that initialise, compare or paint nodes must not add or remove any.
class TVirtualStringTree : public TCustomControl {
public:
    /// Taken before foreign code runs, it tells afterwards whether the tree and its nodes are still there.
    class Watch {
    public:
        explicit Watch(TVirtualStringTree* tree) : tree_{tree}, generation_{tree->generation_} {}
        explicit operator bool() const { return tree_ && tree_->generation_ == generation_; }

    private:
        Weak<TVirtualStringTree> tree_;
        unsigned generation_;
    };

    TVirtualStringTree();
    void BeforeDestruction() override;

    TVTHeader& Header() { return header_; }
    /// `bsSingle` is a line in `Colors.BorderColor`, which also fills the border width.
    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    int GetDefaultNodeHeight() const { return nodes_.GetDefaultHeight(); }
    void SetDefaultNodeHeight(int value);

    // Nodes

    /// Without a parent, adds a root node.
    TVirtualNode* AddChild(TVirtualNode* parent, std::intptr_t data = 0);
    /// The node refers to an object that the caller keeps alive; see `TVirtualNode::Object`.
    template <class T>
    TVirtualNode* AddChild(TVirtualNode* parent, T* object) {
        return AddChild(parent, reinterpret_cast<std::intptr_t>(object));
    }
    /// Also cancels an open edit.
    void Clear();
    /// Sorting, repainting and `OnChange` wait for the outermost `EndUpdate`.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    int TotalCount() const { return nodes_.Count(); }
    int RootNodeCount() const { return static_cast<int>(nodes_.Roots().size()); }
    // Walks run in list order, parents before their children, and answer null at the end.
    TVirtualNode* GetFirst();
    TVirtualNode* GetNext(TVirtualNode* node) { return nodes_.Next(*node); }
    /// All nodes, for a loop that neither adds nor removes any.
    TNodeList Nodes();

    /// What the cell shows.
    String CellText(TVirtualNode* node, int column);
    void SetExpanded(TVirtualNode* node, bool value);
    void FullExpand();

    // Ticks. The setters raise no event, and a node without a check box has a state all the same.

    TCheckType GetCheckType(TVirtualNode* node);
    void SetCheckType(TVirtualNode* node, TCheckType value);
    TCheckState GetCheckState(TVirtualNode* node);
    void SetCheckState(TVirtualNode* node, TCheckState value);
    /// Ticks the root nodes that are selected and unticks the other root nodes.
    void CheckSelectedRoots();
    /// What a click on the node's box does, `OnChecked` included.
    void ToggleCheck(TVirtualNode* node);
    TVirtualNode* GetFirstChecked() { return FindFrom(GetFirst(), checked_); }
    TVirtualNode* GetNextChecked(TVirtualNode* node) { return FindFrom(GetNext(node), checked_); }

    // Selection. Each call that changes it raises `OnChange` once, without delay.

    bool GetSelected(const TVirtualNode* node) const { return selected_.Has(node->Id()); }
    /// Without `toMultiSelect`, selecting a node deselects the one before. A null node is ignored.
    void SetSelected(TVirtualNode* node, bool value);
    /// Needs `toMultiSelect`. With `visibleOnly`, leaves out the nodes that a collapsed parent hides.
    void SelectAll(bool visibleOnly);
    void ClearSelection() { Select({}, nullptr); }
    int SelectedCount() const { return selected_.Count(); }
    TVirtualNode* GetFirstSelected() {
        return selected_.IsEmpty() ? nullptr : FindFrom(GetFirst(), selected_);
    }

    TVirtualNode* GetFocusedNode() const { return focusedNode_; }
    /// Scrolls the node into view; the selection stays.
    void SetFocusedNode(TVirtualNode* node);
    int GetFocusedColumn() const { return focusedColumn_; }
    void SetFocusedColumn(int value);

    // Geometry, in client coordinates

    THitInfo HitTest(TPoint at);
    TVirtualNode* GetNodeAt(TPoint at) { return HitTest(at).Node; }
    /// With `NoColumn`, the whole row. Empty for a hidden node or column.
    TRect GetDisplayRect(TVirtualNode* node, int column);
    /// Of no width for a hidden column.
    TColumnSpan GetColumnBounds(int column) const;
    /// How far the contents are scrolled, in pixels.
    TPoint GetOffset() const { return offset_; }
    void SetOffset(TPoint value);
    /// Also expands the node's parents.
    void ScrollIntoView(TVirtualNode* node, int column = NoColumn);
    void InvalidateNode(TVirtualNode* node);

    // Editing. F2 and Enter open the first cell of the focused row that has an editor.

    /// Needs `toEditable`, the consent of `OnEditing`, and a link from `OnCreateEditor`.
    bool EditNode(TVirtualNode* node, int column);
    bool IsEditing() const { return static_cast<bool>(edit_.Link); }
    /// Ends the open edit, if any, keeping its text. Call it before you read what the user has entered.
    void EndEditNode() { CloseEdit(&IVTEditLink::EndEdit); }
    void CancelEditNode() { CloseEdit(&IVTEditLink::CancelEdit); }
    /// For an edit link: ends the edit as soon as the focus has settled, if that is outside the editor.
    void EditorLostFocus();

    // These take effect with the next repaint.
    TStringTreeOptions TreeOptions;
    TScrollBarOptions ScrollBarOptions;
    TVTColors Colors;
    /// Of the grid lines.
    TVTLineStyle LineStyle = lsSolid;
    TCheckImageKind CheckImageKind = ckXP;
    /// What a cell shows unless `OnGetText` says otherwise.
    String DefaultText;
    Weak<TImageList> Images;

    /// Runs once for each node, on the screen or not, before its tick or its height is first needed.
    TVTNodeEvent OnInitNode;
    TVTCellEvent<TVSTTextType, String&> OnGetText;
    /// The index in `Images` of the picture in front of the text; it arrives as -1.
    TVTCellEvent<int&> OnGetImageIndex;
    /// May change the canvas's font for this cell.
    TVTPaintTextEvent OnPaintText;
    TVTBeforeItemEraseEvent OnBeforeItemErase;
    TVTCompareEvent OnCompareNodes;
    /// The node is null when the change is not about one node.
    TVTNodeEvent OnChange;
    TVTNodeEvent OnChecked;
    /// Comes just before `OnClick`. Neither of them, nor `OnDblClick`, is raised in the header.
    TVTColumnClickEvent OnColumnClick;
    TVTGetCursorEvent OnGetCursor;
    TVTHeaderClickEvent OnHeaderClick;
    TVTHeaderPaintQueryEvent OnHeaderDrawQueryElements;
    TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
    /// Refuses an edit by setting the flag to false.
    TVTCellEvent<bool&> OnEditing;
    TVTCellEvent<Ref<IVTEditLink>&> OnCreateEditor;

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void Click() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void DoExit() override;

private:
    friend class TTreePainter;

    enum : UINT { kReportPaintFailure = WM_USER + 1, kCheckEditorFocus, kReleaseEditor };

    /// The parts of a cell in the main column; those that the node lacks are empty.
    struct MainCell {
        TRect ExpandButton;
        TRect CheckBox;
        TRect Content;
    };

    struct OpenEdit {
        Ref<IVTEditLink> Link;
        TVirtualNode* Node = nullptr;
        int Column = NoColumn;
    };

    bool Has(TVTSelectionOption option) const { return TreeOptions.SelectionOptions.Has(option); }
    bool Has(TVTMiscOption option) const { return TreeOptions.MiscOptions.Has(option); }
    bool Has(TVTPaintOption option) const { return TreeOptions.PaintOptions.Has(option); }

    // VirtualStringTree.cpp
    void InitNodes();
    void Arrange();
    void Sort();
    void SortChanged();
    void Redraw();
    void PaintFrame();
    void ReportPaintFailure();

    // TreeSelection.cpp
    TVirtualNode* FindFrom(TVirtualNode* node, const TNodeSet& members) const;
    bool ShowsCheckBox(const TVirtualNode& node) const;
    void Select(TNodeSet selection, TVirtualNode* node);
    void SelectionChanged(TVirtualNode* node);
    void Choose(TVirtualNode* node, TShiftState shift);

    // TreeGeometry.cpp
    TRect RowArea() const;
    TRect RowRect(int row);
    std::vector<TColumnSpan> Spans() const;
    MainCell SplitMainCell(const TVirtualNode& node, int column, TRect cell) const;
    THitInfo HitTestHeader(int x) const;
    TPoint LimitOffset(TPoint offset);
    void UpdateScrollBars();
    void HandleScroll(int bar, int request);
    void HandleWheel(const TMessage& message);

    // TreeInput.cpp
    void HandlePress(TMessage& message, TMouseButton button);
    void PressRow(const THitInfo& hit, TMouseButton button, TShiftState shift);
    void HandleMove(TPoint at, TShiftState shift);
    void HandleRelease(TMessage& message, TMouseButton button);
    void SetHot(const THitInfo& hit);
    bool ChooseCursor(const TMessage& message);
    bool HandleKey(WORD key, TShiftState shift);
    int RowAfterKey(WORD key);
    void MoveSideways(bool right);
    void HandleSpace(TShiftState shift);

    // TreeEditing.cpp
    bool EditFocusedRow();
    bool EditorHasFocus() const;
    void CloseEdit(bool (IVTEditLink::*close)());
    void PlaceEditor();

    TNodeStore nodes_;
    /// Counts the calls of `Clear`.
    unsigned generation_ = 0;
    /// The nodes with a lower id have had `OnInitNode`.
    int initialized_ = 0;
    bool initializing_ = false;
    bool sortPending_ = false;
    int updateCount_ = 0;

    TNodeSet checked_;
    TNodeSet selected_;
    bool changePending_ = false;
    TVirtualNode* focusedNode_ = nullptr;
    /// Where a range that Shift selects begins.
    TVirtualNode* anchor_ = nullptr;
    int focusedColumn_ = NoColumn;

    TPoint offset_;
    bool updatingScrollBars_ = false;
    /// The part of a notch that a smooth wheel has turned and that has not scrolled anything yet.
    int wheelRest_ = 0;
    THitInfo hot_;
    THitInfo pressed_;
    /// While a divider is dragged, the column's width less the pointer's position.
    int dragBase_ = 0;

    OpenEdit edit_;
    /// An editor may close itself from one of its handlers, so it is kept until that has returned.
    Ref<IVTEditLink> closedLink_;

    TBorderStyle borderStyle_ = bsSingle;
    /// What the frame was last painted in.
    TColor frameColor_ = clNone;
    TBitmap buffer_{0, 0, pf32bit};
    TCellWriter writer_;
    /// The first failure while these nodes were painted. No later one is reported.
    std::exception_ptr paintFailure_;
    TVTHeader header_;
};

}  // namespace kv
