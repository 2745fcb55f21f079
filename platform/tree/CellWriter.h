#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/Types.h"

namespace kv {

/// Writes one line of text into a cell, ending it with an ellipsis when it is too long. It remembers the
/// width of each character, because asking the system to measure costs as much as having it draw.
class TCellWriter {
public:
    /// In the canvas's font, centred vertically, over whatever is there. Blanks at either end count.
    void Write(TCanvas& canvas, StringView text, const TRect& cell, TAlignment alignment);
    bool Fits(TCanvas& canvas, StringView text, const TRect& cell);

private:
    struct Metrics {
        TFont Font;
        int LineHeight = 0;
        /// By character; 0 until it is measured.
        std::vector<std::uint16_t> Widths;

        int Width(HDC dc, wchar_t character);
    };

    Metrics& MetricsOf(const TFont& font, HDC dc);
    /// Fills `line_` and `advances_` with what fits into `room`, and answers the width of that.
    int Compose(Metrics& metrics, HDC dc, StringView text, int room);

    std::vector<Metrics> metrics_;
    WideString line_;
    std::vector<int> advances_;
};

}  // namespace kv
