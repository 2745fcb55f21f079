/*
 * Works on plain numbers without a window: CalcTrackSizes shares a length among tracks, and
 * PlaceInCell puts a control of a given size into a cell.
 */
#include "controls/panels/GridLayout.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(GridLayout, SharesTheLength) {
    const TGridTrack day{ssPercent, 14.28}, week{ssPercent, 16.7}, half{ssPercent, 50};
    const struct {
        std::vector<TGridTrack> Tracks;
        int Length, Space;
        std::vector<int> Sizes;
        // Percentages are corrected to a sum of 100, with the last track taking the difference:
        // five times 16.7 is 83.5, which leaves 16.5. After 80, a 50 is cut to 20 and the next
        // gets 0. A last absolute track grows to 70 but keeps its Value of 20.
        double LastValue;
    } cases[] = {
        {{half, half}, 204, 4, {100, 100}, 50},
        {{day, day, day, day, day, day, {ssPercent, 14.32}}, 200, 0, {28, 28, 28, 28, 28, 28, 32}, 14.32},
        {{week, week, week, week, week, week}, 144, 0, {24, 24, 24, 24, 24, 24}, 16.5},
        {{{ssPercent, 80}, half, half}, 100, 0, {80, 20, 0}, 0},
        // A pixel short when taken as a fraction first: 29 % in doubles, 53 % in the x87 unit's precision.
        {{{ssPercent, 29}, {ssPercent, 30}}, 100, 0, {29, 71}, 71},
        {{{ssPercent, 53}, {ssPercent, 47}}, 100, 0, {53, 47}, 47},
        {{{ssAbsolute, 30}, {ssAuto, 0, 20}, half, half}, 150, 0, {30, 20, 50, 50}, 50},
        {{{ssAbsolute, 30}, {ssAbsolute, 20, 999}}, 100, 0, {30, 70}, 20},
        {{{ssAbsolute, 300}, half}, 100, 0, {300, 0}, 50},
    };
    for (auto [tracks, length, space, expected, lastValue] : cases) {
        CalcTrackSizes(tracks, length, space);
        std::vector<int> sizes;
        for (const TGridTrack& track : tracks) sizes.push_back(track.Size);
        EXPECT_EQ(sizes, expected);
        EXPECT_NEAR(tracks.back().Value, lastValue, 1e-9);
    }
}

TEST(GridLayout, PlacesAControlByItsAnchors) {
    const struct {
        TSize Size;
        TAnchors Anchors;
        // Opposite anchors, like none, centre the control without stretching it: (100 - 21) / 2
        // puts it at 139. A width of 500 is cut to the cell's 100.
        TRect Place;
    } cases[] = {
        {{21, 10}, {}, Bounds(139, 70, 21, 10)},
        {{21, 10}, {akLeft, akRight, akTop}, Bounds(139, 50, 21, 10)},
        {{21, 10}, {akLeft, akBottom}, Bounds(100, 90, 21, 10)},
        {{500, 10}, {akRight, akTop}, Bounds(100, 50, 100, 10)},
    };
    for (const auto& [size, anchors, place] : cases)
        EXPECT_EQ(PlaceInCell({100, 50, 200, 100}, size, anchors), place);
}

}  // namespace
}  // namespace kv
