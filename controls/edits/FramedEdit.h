#pragma once

#include <array>
#include <concepts>

#include "controls/base/KvCustomEdit.h"
#include "controls/edits/SideLined.h"

namespace kv {

/// An edit or a memo whose side lines replace the system's border. Read-only looks like disabled.
template <std::derived_from<TKvCustomEdit> Base>
class TFramedEdit : public TSideLined<Base> {
public:
    void AfterConstruction() override {
        Base::AfterConstruction();
        this->ControlStyle -= {csSetCaption, csOpaque};
        this->SetBorderStyle(bsNone);
    }

    void SetSideLines(TSideLines value) override {
        TSideLined<Base>::SetSideLines(value);
        this->UpdateEditRect();
    }

protected:
    TColor FrameColor(TFrameState state) const { return frameColors_[state]; }
    /// Stores a frame colour, and redraws the frame when the colour changed and `inUse` holds.
    void SetFrameColor(TFrameState state, TColor value, bool inUse = true) {
        this->SetFrameField(frameColors_[state], value, inUse);
    }
    /// Stores a frame colour, and redraws the frame when `redraw` holds, whether the colour changed or not.
    void PutFrameColor(TFrameState state, TColor value, bool redraw = true) {
        frameColors_[state] = value;
        if (redraw) this->RedrawFrame();
    }

    TFrameState FrameState() const override {
        return this->GetReadOnly() ? frDisabled : TSideLined<Base>::FrameState();
    }

    void DrawSideLines(TCanvas& canvas, const TRect& area) override {
        this->DrawSideLineRings(canvas, area, FrameColor(FrameState()));
    }

    /// Takes one pixel from each framed side, however many rings there are.
    virtual void AdjustSideRect(TRect& rect) const { InsetBySideLines(rect, this->GetSideLines(), 1); }

private:
    /// By `TFrameState`.
    std::array<TColor, 4> frameColors_{clBackground, clOlive, clOlive, clBackground};
};

}  // namespace kv
