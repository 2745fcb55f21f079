#pragma once

#include "platform/tree/VirtualStringTree.h"

namespace kv {

/// One repaint of a part of a tree. It works column by column, so the clipping changes only a few times.
class TTreePainter {
public:
    TTreePainter(TVirtualStringTree& tree, TCanvas& canvas, const TRect& area);

    /// A handler that throws costs only its own cell. The first such exception is the result.
    std::exception_ptr Paint();

private:
    struct Row {
        TVirtualNode* Node;
        TRect Rect;
        bool Selected;
    };

    template <class Action>
    void Attempt(Action&& action);
    /// False when nothing of `rect` is to be painted.
    bool ClipTo(const TRect& rect);

    void FindRows();
    void EraseRow(const Row& row);
    void PaintColumn(const TColumnSpan& span);
    bool IsHighlighted(const Row& row, int column) const;
    bool InFocusColumn(int column) const;
    void PaintCell(const Row& row, int column, TRect cell);
    void PaintImage(const Row& row, int column, TRect& cell);
    void PaintText(const Row& row, int column, const TRect& cell);
    void PaintGridLine(const TRect& line);
    void PaintRowEdges(const Row& row);
    void PaintHeaderCell(const TColumnSpan& span);
    void PaintCaption(const TVirtualTreeColumn& column, const TRect& cell);

    TVirtualStringTree& tree_;
    TVTHeader& header_;
    TCanvas& canvas_;
    const TRect area_;
    const TRect rowArea_;
    const std::vector<TColumnSpan> spans_;
    const int mainColumn_;
    /// The right edge of the last column.
    const int right_;
    const bool active_;
    std::vector<Row> rows_;
    std::exception_ptr failure_;
};

}  // namespace kv
