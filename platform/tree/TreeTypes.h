#pragma once

#include "platform/forms/Messages.h"
#include "platform/rtl/Interface.h"
#include "platform/tree/Header.h"
#include "platform/tree/NodeStore.h"

namespace kv {

class TCustomControl;
class TVirtualStringTree;

enum TCheckState { csUncheckedNormal, csCheckedNormal };

enum TVTAutoOption {
    toAutoSort,  ///< keeps the rows in the order of the header's sort column
};
enum TVTMiscOption { toCheckSupport, toEditable };
enum TVTPaintOption {
    toHideFocusRect,
    toHotTrack,  ///< underlines the row under the pointer
    toShowHorzGridLines,
    toShowVertGridLines,
};
enum TVTSelectionOption {
    toDisableDrawSelection,  ///< without it, dragging over rows selects them
    toExtendedFocus,         ///< the focus can be in any column, not only in the main one
    toFullRowSelect,
    toMultiSelect,
    toRightClickSelect,
};

struct TStringTreeOptions {
    Set<TVTAutoOption> AutoOptions;
    Set<TVTMiscOption> MiscOptions;
    Set<TVTPaintOption> PaintOptions;
    Set<TVTSelectionOption> SelectionOptions;
};

/// The scroll bars are the system's, which decides how flat they look.
enum TScrollBarStyle { sbmRegular, sbmFlat };

struct TScrollBarOptions {
    /// The bars that appear when they are needed. Without the horizontal one, the last column gives way.
    TScrollStyle ScrollBars = ssBoth;
    TScrollBarStyle ScrollBarStyle = sbmRegular;
};

struct TVTColors {
    TColor BorderColor = clBtnShadow;
    TColor GridLineColor = clBtnFace;
    TColor FocusedSelectionColor = clHighlight;
    TColor FocusedSelectionBorderColor = clNone;
    TColor UnfocusedSelectionColor = clBtnFace;
    TColor UnfocusedSelectionBorderColor = clNone;
};

enum TVTLineStyle { lsSolid, lsDotted };
enum TCheckImageKind { ckSystem, ckXP };
enum TItemEraseAction { eaDefault, eaColor, eaNone };
enum TVSTTextType { ttNormal, ttStatic };

enum THitPart { hpNowhere, hpHeader, hpDivider, hpExpandButton, hpCheckBox, hpCell };

/// What lies at a point of a tree. `hpNowhere` is the room below the last row.
struct THitInfo {
    THitPart Part = hpNowhere;
    TVirtualNode* Node = nullptr;
    int Column = NoColumn;

    bool InHeader() const { return Part == hpHeader || Part == hpDivider; }
    bool operator==(const THitInfo&) const = default;
};

/// An editor for one cell. The tree prepares it, places it, begins, and then ends or cancels exactly once.
struct IVTEditLink : IInterface {
    /// False from either of the first two means that there will be no edit.
    virtual bool PrepareEdit(TCustomControl* tree, TVirtualNode* node, int column) = 0;
    virtual bool BeginEdit() = 0;
    virtual bool EndEdit() = 0;
    virtual bool CancelEdit() = 0;
    virtual TRect GetBounds() = 0;
    virtual void SetBounds(TRect rect) = 0;
    virtual void ProcessMessage(TMessage& message) = 0;
};

using TVTNodeEvent = std::function<void(TVirtualStringTree* sender, TVirtualNode* node)>;
/// An event about one cell, with further arguments.
template <class... Args>
using TVTCellEvent = std::function<void(TVirtualStringTree* sender, TVirtualNode* node, int column, Args...)>;

/// `result` arrives as 0 and leaves negative when `first` comes first in ascending order.
using TVTCompareEvent = std::function<void(TVirtualStringTree* sender, TVirtualNode* first,
                                           TVirtualNode* second, int column, int& result)>;
using TVTPaintTextEvent = std::function<void(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node,
                                             int column, TVSTTextType textType)>;
using TVTBeforeItemEraseEvent =
    std::function<void(TVirtualStringTree* sender, TCanvas& canvas, TVirtualNode* node, const TRect& rect,
                       TColor& color, TItemEraseAction& action)>;
using TVTGetCursorEvent = std::function<void(TVirtualStringTree* sender, TCursor& cursor)>;
using TVTColumnClickEvent = std::function<void(TVirtualStringTree* sender, int column, TShiftState shift)>;
using TVTHeaderClickEvent =
    std::function<void(TVTHeader& header, int column, TMouseButton button, TShiftState shift, TPoint at)>;
using TVTHeaderPaintQueryEvent =
    std::function<void(TVTHeader& header, THeaderPaintInfo& info, THeaderPaintElements& elements)>;
using TVTAdvancedHeaderPaintEvent =
    std::function<void(TVTHeader& header, THeaderPaintInfo& info, THeaderPaintElements elements)>;

}  // namespace kv
