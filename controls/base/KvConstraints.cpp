#include "controls/base/KvConstraints.h"

#include "controls/base/KvControl.h"

namespace kv {
namespace {

/// Where one direction is found in sizes, limits, alignments and anchors.
struct Axis {
    int TSize::*Length;
    int TSizeConstraints::*Min;
    int TSizeConstraints::*Max;
    Set<TAlign> Spanning;
    TAnchorKind Near;
    TAnchorKind Far;
};

constexpr Axis kAxes[] = {
    {&TSize::cx,
     &TSizeConstraints::MinWidth,
     &TSizeConstraints::MaxWidth,
     {alTop, alBottom, alClient},
     akLeft,
     akRight},
    {&TSize::cy,
     &TSizeConstraints::MinHeight,
     &TSizeConstraints::MaxHeight,
     {alLeft, alRight, alClient},
     akTop,
     akBottom},
};

struct Child {
    const TControl* Control;
    TSizeConstraints Limits;
};

/// A child's limits as its container sees them.
TSizeConstraints OuterLimits(TControl& control) {
    const auto* item = dynamic_cast<const TKvLayoutItem*>(&control);
    const TSize margins = item ? item->Margins().Total() : TSize{};
    TSizeConstraints limits = control.GetConstraints();
    for (const Axis& axis : kAxes) {
        const int margin = margins.*axis.Length;
        int& min = limits.*axis.Min;
        int& max = limits.*axis.Max;
        min = min > 0 ? min + margin : 0;
        max = max >= margin ? max - margin : std::max(max, 0);
    }
    Fire(control.OnConstrainedResize, &control, limits);
    return limits;
}

/// Narrows the limits of the room along one axis.
void Narrow(int& min, int& max, int room, const Axis& axis, const std::vector<Child>& children) {
    int largestMin = 0, largestMax = 0, stacked = 0;
    for (const auto& [control, limits] : children) {
        const int length = OuterBounds(*control).Size().*axis.Length;
        int childMin = limits.*axis.Min, childMax = limits.*axis.Max;
        if (control->GetAlign() == alNone) {
            if (!control->GetAnchors().Has(axis.Near) || !control->GetAnchors().Has(axis.Far)) continue;
            if (childMin > 0) childMin += room - length;
            if (childMax > 0) childMax += room - length;
        } else if (!axis.Spanning.Has(control->GetAlign())) {
            stacked += length;
            continue;
        }
        if (childMin > 0 && childMin > min) largestMin = min = childMin;
        if (childMax > 0 && childMax < max) {
            max = childMax;
            largestMax = std::max(largestMax, childMax);
        }
    }
    if (largestMin > 0) min = std::max(min, largestMin + stacked);
    if (largestMax > 0) max = std::max(max, largestMax + stacked);
}

}  // namespace

TSizeConstraints ContainerLimits(const TSizeConstraints& limits, TSize size, TSize room,
                                 const std::vector<TControl*>& children) {
    std::vector<Child> shown;
    for (TControl* child : children)
        if (child->TakesRoom()) shown.push_back({child, OuterLimits(*child)});

    TSizeConstraints narrowed;
    for (const Axis& axis : kAxes) {
        const int frame = size.*axis.Length - room.*axis.Length;
        const int ownMin = limits.*axis.Min, ownMax = limits.*axis.Max;
        int min = ownMin > 0 ? ownMin - frame : 0;
        int max = ownMax > 0 ? ownMax - frame : 0;
        Narrow(min, max, room.*axis.Length, axis, shown);
        narrowed.*axis.Min = ownMin > 0 || min > 0 ? min + frame : 0;
        narrowed.*axis.Max = ownMax > 0 ? max + frame : 0;
    }
    return narrowed;
}

}  // namespace kv
