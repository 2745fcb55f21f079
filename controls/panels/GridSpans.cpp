#include "controls/panels/GridLayout.h"

namespace kv {
namespace {

/// What both ways of planning a change of a span need to know. A line is the run of cells along the span's
/// axis.
class TSpanChange {
public:
    /// None when the item is longer than a line and starts one already.
    std::optional<TSpanPlan> Plan() {
        const bool flows = Flows();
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

protected:
    TSpanChange(const TGridMap& grid, int item, TAxis axis, TCellSpan span)
        : grid_{grid}, item_{item}, axis_{axis}, span_{span} {}
    virtual ~TSpanChange() = default;

    // Growing along a line that can lengthen, or cannot grow, and within lines that flow on.
    virtual void PushAside() = 0;
    virtual bool FlowOn() = 0;
    // Shrinking, likewise.
    virtual void PullBack() = 0;
    virtual void FlowBack() = 0;

    /// A grid that can lengthen its lines, or cannot grow at all, moves only the item's neighbours in its
    /// line; one that adds lines lets all later items flow on, like words in a text.
    bool Flows() const { return grid_.ExpandStyle != emFixedSize && grid_.GrowthAxis() != axis_; }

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

    /// The number of planned moves that land past the last line.
    int MovesPastTheEnd() const {
        const TAxis across = axis_.Across();
        int count = 0;
        for (const TNewLocation& move : plan_.Moves) count += across.Of(move.Cell) >= across.Of(grid_.Size);
        return count;
    }

    const TGridMap& grid_;
    const int item_;
    const TAxis axis_;
    const TCellSpan span_;
    TSpanPlan plan_{grid_.Size, {}, {}};
};

/// Plans a change of a span by the grid's plain steps, on which layouts made for it rely. These steps can
/// leave a control on another or past the edge of the grid.
class TPlainSpanSteps : public TSpanChange {
public:
    TPlainSpanSteps(const TGridMap& grid, int item, TAxis axis, TCellSpan span)
        : TSpanChange{grid, item, axis, span}, shrunk_{grid} {
        shrunk_.Items[item].Span = axis.With(shrunk_.Items[item].Span, std::min(span, SpanOf(item)));
    }

private:
    /// The line grows by the cells that it lacks, and the items that the new span reaches over move into
    /// them, each to the row (or column) of this item.
    void PushAside() override {
        const int overflow = Overflow(), shortfall = Shortfall();
        if (overflow > 0) plan_.Size = grid_.GrowthAxis().With(plan_.Size, LineLength() + overflow);
        for (int along = LineLength() + overflow - 1; along >= LineLength(); --along) {
            const int item = grid_.ItemAt(InLine(along - shortfall));
            if (item >= 0 && item != item_) plan_.Moves.push_back({item, InLine(along), true});
        }
    }

    /// Each pushed item after the span goes back by the cells given up, counted from each cell that it
    /// covers, so that the last of them decides; the walk ends at the first item that was not pushed.
    void PullBack() override {
        const int given = SpanOf(item_) - span_;
        for (int along = OldEnd(); along < LineLength(); ++along) {
            const int item = shrunk_.ItemAt(InLine(along));
            if (item < 0) continue;
            if (!grid_.Items[item].Pushed) return;
            plan_.Moves.push_back({item, InLine(along - given), false});
        }
    }

    /// Later items move on by the cells that the line lacks, or by the shortfall but at most a line. An item
    /// that would overrun its line moves on by the rest of that line, or by a line when it would start one,
    /// and so do the items after it; the widened item itself then lands short by the cells that the line
    /// lacks.
    bool FlowOn() override {
        const int shortfall = Shortfall();
        if (shortfall <= 0) return true;
        int overflow = Overflow(), shift = std::max(overflow, std::min(shortfall, LineLength()));
        for (int index = IndexOf(grid_.Items[item_].Cell); index < CellCount(); ++index) {
            const int item = grid_.ItemAt(CellOf(index));
            if (item < 0 || grid_.Items[item].Cell != CellOf(index)) continue;
            const bool own = item == item_;
            TPoint cell = own ? CellOf(index) : CellOf(index + shift);
            const int span = own ? span_ : SpanOf(item);
            if (axis_.Of(cell) + span > LineLength()) {
                if (axis_.Of(cell) > 0) {
                    shift += LineLength() - axis_.Of(cell);
                    cell = CellOf(index + shift - overflow);
                } else if (own) {
                    return false;
                } else {
                    shift += std::min(span, LineLength());
                    cell = CellOf(index + shift);
                }
            }
            plan_.Moves.push_back({item, cell, true});
            overflow = 0;
        }
        const TAxis across = axis_.Across();
        plan_.Size = across.With(plan_.Size, across.Of(grid_.Size) + MovesPastTheEnd());
        return true;
    }

    /// The pushed items after this one flow back by as much as the span shrinks, up to the first one that was
    /// not pushed. One that would overrun the line that it comes back to goes back further, and so do the
    /// items after it.
    void FlowBack() override {
        int given = SpanOf(item_) - span_;
        for (int index = IndexOf(grid_.Items[item_].Cell); index < CellCount(); ++index) {
            const int item = shrunk_.ItemAt(CellOf(index));
            if (item < 0 || item == item_) continue;
            if (!grid_.Items[item].Pushed) return;
            if (grid_.Items[item].Cell != CellOf(index)) continue;
            TPoint cell = CellOf(index - given);
            const int overrun = axis_.Of(cell) + SpanOf(item) - LineLength();
            if (axis_.Of(cell) > 0 && overrun > 0) cell = CellOf(index - (given += overrun));
            plan_.Moves.push_back({item, cell, false});
        }
    }

    /// The grid as the walks of a shrinking span see it: with the new span.
    TGridMap shrunk_;
};

/// Works a change of a span out afresh, for where the plain steps would leave a control on another or past
/// the edge of the grid.
class TSpanPlanner : public TSpanChange {
public:
    TSpanPlanner(const TGridMap& grid, int item, TAxis axis, TCellSpan span)
        : TSpanChange{grid, item, axis, span} {}

private:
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
    void PushAside() override {
        if (const int overflow = Overflow(); overflow > 0)
            plan_.Size = grid_.GrowthAxis().With(plan_.Size, LineLength() + overflow);
        if (const int distance = Shortfall(); distance > 0)
            for (const int item : Followers()) Shift(item, distance);
    }

    /// The items that the span pushed come back by as much as it shrinks, each once whatever its own span, up
    /// to the first one that was not pushed.
    void PullBack() override {
        for (const int item : Followers()) {
            if (!grid_.Items[item].Pushed) return;
            Shift(item, span_ - SpanOf(item_));
        }
    }

    bool FlowOn() override {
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
        int reached = across.Of(grid_.Size);
        for (const TNewLocation& move : plan_.Moves) reached = std::max(reached, across.Of(move.Cell) + 1);
        plan_.Size = across.With(plan_.Size, std::max(across.Of(grid_.Size) + MovesPastTheEnd(), reached));
    }

    /// The pushed items after this one flow back, in cell order, by as much as the span shrinks, up to the
    /// first one that was not pushed.
    void FlowBack() override {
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
};

/// Whether, after the plan, every control lies inside the grid and none covers another.
bool KeepsControlsApart(TGridMap grid, int item, TAxis axis, TCellSpan span, const TSpanPlan& plan) {
    grid.Size = plan.Size;
    for (const TNewLocation& move : plan.Moves) grid.Items[move.Item].Cell = move.Cell;
    grid.Items[item].Span = axis.With(grid.Items[item].Span, span);
    const TRect all{0, 0, grid.Size.cx, grid.Size.cy};
    for (auto place = grid.Items.begin(); place != grid.Items.end(); ++place) {
        if (!place->HasControl) continue;
        const TRect cells = place->Cells();
        if (cells.Intersection(all) != cells) return false;
        for (auto other = grid.Items.begin(); other != place; ++other)
            if (other->HasControl && !cells.Intersection(other->Cells()).IsEmpty()) return false;
    }
    return true;
}

}  // namespace

std::optional<TSpanPlan> PlanSpan(const TGridMap& grid, int item, TAxis axis, TCellSpan span) {
    const auto plain = TPlainSpanSteps{grid, item, axis, span}.Plan();
    if (!plain || KeepsControlsApart(grid, item, axis, span, *plain)) return plain;
    // Moves worked out afresh that stack or overrun as well mend nothing, and the plain steps stand. Giving
    // the change up mends them only where the grid as it is keeps its controls apart.
    const auto planned = TSpanPlanner{grid, item, axis, span}.Plan();
    const bool apart = planned ? KeepsControlsApart(grid, item, axis, span, *planned)
                               : KeepsControlsApart(grid, item, axis, axis.Of(grid.Items[item].Span),
                                                    TSpanPlan{grid.Size, {}, {}});
    return apart ? planned : plain;
}

}  // namespace kv
