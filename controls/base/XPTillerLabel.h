#pragma once

#include "controls/base/KvLabel.h"

namespace kv {

/// The label of the forms: transparent and centred vertically, and if wanted a link or a line of tag markup.
class TXPTillerLabel : public TKvLabel {
public:
    TXPTillerLabel();

    bool GetIsHtml() const { return isHtml_; }
    /// Draws the caption as markup (see TagMarkup.h) from the top left, without wrapping.
    void SetIsHtml(bool value);
    TFont& LinkFont() { return linkFont_; }
    void SetLinkFont(const TFont& value) { linkFont_.Assign(value); }

    /// A plain caption is drawn in `LinkFont` while the mouse is over it.
    bool IsLink = false;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    const TFont& TextFont() const override { return IsLink && hot_ ? linkFont_ : Font(); }

private:
    void PaintMarkup();
    void RedrawLink();

    TFont linkFont_{Font()};
    bool isHtml_ = false;
    bool hot_ = false;
};

}  // namespace kv
