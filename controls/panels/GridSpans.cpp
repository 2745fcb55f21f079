#include "controls/panels/GridLayout.h"

namespace kv {
namespace {

/// Plans one change of a span. A line is the run of cells along the span's axis. A grid that can lengthen
/// its lines, or cannot grow at all, moves only the item's neighbours in its line; one that adds lines lets
/// all later items flow on, like words in a text. Either way no item ends up covering another.
class TSpanPlanner {
public:
    TSpanPlanner(const TGridMap& grid, int item, TAxis axis, TCellSpan span)
        : grid_{grid}, item_{item}, axis_{axis}, span_{span} {}

    std::optional<TSpanPlan> Plan() {
        const bool flows = grid_.ExpandStyle != emFixedSize && grid_.GrowthAxis() != axis_;
        if (span_ < SpanOf(item_)) {
            flows ? FlowBack() : PullBack();
            plan_.Trim = flows ? kVertical : axis_;
        } else if (!flows) {
            PushAside();
        } else if (!FlowOn()) {
            return std::nullopt;
        }
        return plan_;
    }

private:
    int LineLength() const { return axis_.Of(grid_.Size); }
    int SpanOf(int item) const { return axis_.Of(grid_.Items[item].Span); }
    int StartOf(int item) const { return axis_.Of(grid_.Items[item].Cell); }
    int OldEnd() const { return StartOf(item_) + SpanOf(item_); }
    TPoint InLine(int along) const { return axis_.With(grid_.Items[item_].Cell, along); }

    // Cells are numbered line by line, so that the cell after the end of a line is the first of the next.
    int CellCount() const { return grid_.Size.cx * grid_.Size.cy; }
    int IndexOf(TPoint cell) const { return axis_.Of(cell) + axis_.Across().Of(cell) * LineLength(); }
    TPoint CellOf(int index) const { return axis_.Point(index % LineLength(), index / LineLength()); }

    /// The number of cells that the new span needs beyond the free ones that follow the old; past the end
    /// of the line, every cell counts.
    int Shortfall() const {
        const int newEnd = StartOf(item_) + span_;
        int end = OldEnd();
        while (end < std::min(newEnd, LineLength()) && grid_.IsFree(InLine(end))) ++end;
        return newEnd - end;
    }

    /// What the free cells at the end of the line leave of the shortfall: the cells that the line lacks.
    int Overflow() const {
        int overflow = Shortfall();
        for (int along = LineLength() - 1; overflow > 0 && along >= 0 && grid_.IsFree(InLine(along)); --along)
            --overflow;
        return overflow;
    }

    /// The items after this one in its line, each once.
    std::vector<int> Followers() const {
        std::vector<int> items;
        for (int along = OldEnd(); along < LineLength(); ++along) {
            const int item = grid_.ItemAt(InLine(along));
            if (item >= 0 && (items.empty() || items.back() != item)) items.push_back(item);
        }
        return items;
    }

    void Shift(int item, int distance) {
        plan_.Moves.push_back({item, grid_.Items[item].Cell + axis_.Point(distance, 0), distance > 0});
    }

    /// The line grows by the cells that it lacks, and every item after this one moves on by the whole
    /// shortfall. Moving only the items beyond the old end of the line would leave nearer ones under the
    /// span.
    void PushAside() {
        if (const int overflow = Overflow(); overflow > 0)
            plan_.Size = grid_.GrowthAxis().With(plan_.Size, LineLength() + overflow);
        if (const int distance = Shortfall(); distance > 0)
            for (const int item : Followers()) Shift(item, distance);
    }

    /// The items that the span pushed come back by as much as it shrinks, each once whatever its own span, up
    /// to the first one that was not pushed.
    void PullBack() {
        for (const int item : Followers()) {
            if (!grid_.Items[item].Pushed) return;
            Shift(item, span_ - SpanOf(item_));
        }
    }

    /// False when the item is longer than a line and has one to itself already.
    bool FlowOn() {
        if (Shortfall() == 0) return true;
        // A span that overruns its line moves the item to the start of the next, leaving the rest of its line
        // empty; from the first cell of a line it would overrun every line.
        const bool wraps = StartOf(item_) + span_ > LineLength();
        if (LineLength() == 0 || (wraps && StartOf(item_) == 0)) return false;

        const int own = IndexOf(grid_.Items[item_].Cell);
        const int skipped = wraps ? LineLength() - StartOf(item_) : 0;
        if (wraps) FlowTo(item_, own + skipped);
        // Later items move on by the cells that the line lacks, or by the shortfall but at most a line, and
        // by whatever the wrap skipped. None starts before `firstFree`, the cell after the last one placed.
        int shift = std::max(Overflow(), std::min(Shortfall(), LineLength())) + skipped;
        int firstFree = own + skipped + std::min(span_, LineLength());
        for (int index = own + 1; index < CellCount(); ++index) {
            const int item = grid_.ItemAt(CellOf(index));
            if (item < 0 || grid_.Items[item].Cell != CellOf(index)) continue;
            shift = std::max(shift, firstFree - index);
            // An item that would overrun its line starts the next, and the items after it move on as far.
            const int start = (index + shift) % LineLength();
            if (start + SpanOf(item) > LineLength()) shift += LineLength() - start;
            FlowTo(item, index + shift);
            firstFree = index + shift + std::min(SpanOf(item), LineLength());
        }
        AddLinesForMoves();
        return true;
    }

    void FlowTo(int item, int index) { plan_.Moves.push_back({item, CellOf(index), true}); }

    /// A line for each move that lands past the last line, and never fewer than the moves reach.
    void AddLinesForMoves() {
        const TAxis across = axis_.Across();
        const int lines = across.Of(grid_.Size);
        int added = 0, reached = lines;
        for (const TNewLocation& move : plan_.Moves) {
            const int line = across.Of(move.Cell);
            added += line >= lines;
            reached = std::max(reached, line + 1);
        }
        plan_.Size = across.With(plan_.Size, std::max(lines + added, reached));
    }

    /// The pushed items after this one flow back, in cell order, by as much as the span shrinks, up to the
    /// first one that was not pushed.
    void FlowBack() {
        const int own = IndexOf(grid_.Items[item_].Cell);
        int distance = SpanOf(item_) - span_, firstFree = own + span_;
        for (int index = std::max(own + 1, 0); index < CellCount(); ++index) {
            const int item = grid_.ItemAt(CellOf(index));
            if (item < 0 || item == item_) continue;
            if (!grid_.Items[item].Pushed) return;
            if (grid_.Items[item].Cell != CellOf(index)) continue;
            // An item that would overrun the line that it comes back to goes back further, so that it ends
            // with that line, and so do the items after it. None goes back over the item before it.
            const int start = (index - distance) % LineLength();
            if (start > 0) distance += std::max(start + SpanOf(item) - LineLength(), 0);
            if (index - distance < firstFree) return;
            plan_.Moves.push_back({item, CellOf(index - distance), false});
            firstFree = index - distance + SpanOf(item);
        }
    }

    const TGridMap& grid_;
    const int item_;
    const TAxis axis_;
    const TCellSpan span_;
    TSpanPlan plan_{grid_.Size, {}, {}};
};

}  // namespace

std::optional<TSpanPlan> PlanSpan(const TGridMap& grid, int item, TAxis axis, TCellSpan span) {
    return TSpanPlanner{grid, item, axis, span}.Plan();
}

}  // namespace kv
