#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Types.h"

// A template is an XML file in UTF-8, with all lengths in pixels:
//
//   Report  width, leastWidth, leastHeight, margin: the page, which narrows to suit a small window
//   Band    height; repeat="true" for one band to each row of the data, while others show the first row
//   Cell    share: its part of the band's width
//
// A cell takes its look from these attributes, or else from its band's: size, bold, align (left, center or
// right), and color, fill and rule as #RRGGBB. In its text, [FIELD] stands for a value, [FIELD:amount] for
// one with at least two decimals, [FIELD:percent] for a rate and [#] for the number of the row.

namespace kv {

struct EReportError : Exception {
    using Exception::Exception;
};

struct TCellLook {
    int FontSize = 12;
    bool Bold = false;
    TAlignment Alignment = taLeftJustify;
    TColor Color = clBlack;
    TColor Fill = clNone;
    TColor Rule = clNone;
};

struct TReportCell {
    int Share = 1;
    TCellLook Look;
    String Text;
};

struct TReportBand {
    int Height = 0;
    std::vector<TReportCell> Cells;
};

/// A template filled with data: one page, as long as its rows need.
class TReportPage {
public:
    /// Throws `EXmlError`, `EReportError` or `EDatabaseError` when the template is faulty or asks for a
    /// field that the data lack.
    TReportPage(std::string_view templateXml, const TClientDataSet& data);

    const std::vector<TReportBand>& Bands() const { return bands_; }
    /// The size of the page where there is room for `availableWidth`.
    TSize SizeFor(int availableWidth) const;
    void Draw(TCanvas& canvas, const TRect& bounds) const;

private:
    int width_ = 0;
    int leastWidth_ = 0;
    int height_ = 0;
    int margin_ = 0;
    std::vector<TReportBand> bands_;
};

}  // namespace kv
