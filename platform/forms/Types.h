#pragma once

#include "platform/rtl/Set.h"

namespace kv {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = Set<TAnchorKind>;

/// The edges that an alignment ties to the parent.
constexpr TAnchors NaturalAnchors(TAlign align) {
    switch (align) {
        case alTop: return {akLeft, akTop, akRight};
        case alBottom: return {akLeft, akRight, akBottom};
        case alLeft: return {akLeft, akTop, akBottom};
        case alRight: return {akRight, akTop, akBottom};
        case alClient: return {akLeft, akTop, akRight, akBottom};
        default: return {akLeft, akTop};
    }
}

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBiDiMode { bdLeftToRight, bdRightToLeft };

/// Controls know the first two; forms know all.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = Set<TBevelEdge>;
inline constexpr TBevelEdges kAllEdges{beLeft, beTop, beRight, beBottom};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftKey { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftKey>;

enum TCursor { crDefault, crArrow, crIBeam, crHandPoint, crHourGlass, crHSplit };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

}  // namespace kv
