#pragma once

#include "platform/forms/Control.h"

namespace kv {

/// Never negative.
using TOrdoMarginSize = int;

/// The room that a control keeps free around itself. It counts whenever the control has a parent.
class TKvMargins {
public:
    explicit TKvMargins(TControl& control) : control_{control} {}
    TKvMargins(const TKvMargins&) = delete;
    virtual ~TKvMargins() = default;

    TOrdoMarginSize GetLeft() const { return sides_.Left; }
    TOrdoMarginSize GetTop() const { return sides_.Top; }
    TOrdoMarginSize GetRight() const { return sides_.Right; }
    TOrdoMarginSize GetBottom() const { return sides_.Bottom; }
    void SetLeft(TOrdoMarginSize value) { SetMargin(sides_.Left, value); }
    void SetTop(TOrdoMarginSize value) { SetMargin(sides_.Top, value); }
    void SetRight(TOrdoMarginSize value) { SetMargin(sides_.Right, value); }
    void SetBottom(TOrdoMarginSize value) { SetMargin(sides_.Bottom, value); }
    /// These two notify once, whether or not anything changed.
    void SetSides(TOrdoMarginSize left, TOrdoMarginSize top, TOrdoMarginSize right, TOrdoMarginSize bottom);
    void Assign(const TKvMargins& source);

    /// Left and right together, and top and bottom together.
    TSize Total() const { return {sides_.Left + sides_.Right, sides_.Top + sides_.Bottom}; }
    /// `rect` without the four sides.
    TRect Deflate(const TRect& rect) const;

    /// The control's real bounds with the margins around them.
    TRect ControlBounds() const;
    /// The left, top, width or height of those for an index from 0 to 3, else 0.
    virtual int GetControlBound(int index) const;
    /// Fits the control and its margins into `bounds`. When `aligning`, it keeps its anchor rules.
    void SetControlBounds(const TRect& bounds, bool aligning = false);
    void SetControlBounds(int left, int top, int width, int height, bool aligning = false) {
        SetControlBounds(Bounds(left, top, width, height), aligning);
    }
    bool IsAligning() const { return aligning_; }

    std::function<void()> OnChange;

protected:
    virtual void Change() { Fire(OnChange); }

private:
    struct Sides {
        TOrdoMarginSize Left = 0, Top = 0, Right = 0, Bottom = 0;
    };

    void SetMargin(TOrdoMarginSize& side, TOrdoMarginSize value);

    TControl& control_;
    Sides sides_;
    bool aligning_ = false;
};

/// The room that a container keeps free around its aligned children.
class TKvPadding : public TKvMargins {
public:
    using TKvMargins::TKvMargins;
};

}  // namespace kv
