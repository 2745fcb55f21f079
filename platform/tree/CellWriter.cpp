#include "platform/tree/CellWriter.h"

#include <limits>

namespace kv {

namespace {

constexpr int kMargin = 5;
/// Text may run this far into its margins before it is cut.
constexpr int kOverhang = 3;
constexpr std::wstring_view kEllipsis = L"...";
constexpr std::size_t kCharacters = 0x10000;

int RoomIn(const TRect& cell) {
    return cell.Width() - 2 * kMargin + kOverhang;
}

bool SameFace(const TFont& first, const TFont& second) {
    return first.GetHeight() == second.GetHeight() && first.GetStyle() == second.GetStyle() &&
           first.GetName() == second.GetName();
}

int LeftOfLine(int width, const TRect& cell, TAlignment alignment) {
    switch (alignment) {
        case taRightJustify: return cell.Right - kMargin - width;
        case taCenter: return cell.Left + (cell.Width() - width) / 2;
        default: return cell.Left + kMargin;
    }
}

}  // namespace

void TCellWriter::Write(TCanvas& canvas, StringView text, const TRect& cell, TAlignment alignment) {
    if (text.empty()) return;
    const HDC dc = canvas.Handle();
    Metrics& metrics = MetricsOf(canvas.Font(), dc);
    const int width = Compose(metrics, dc, text, RoomIn(cell));
    const int top = cell.Top + (cell.Height() - metrics.LineHeight) / 2;
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, LeftOfLine(width, cell, alignment), top, ETO_CLIPPED, cell.Native(), line_.data(),
                static_cast<UINT>(line_.size()), advances_.data());
}

bool TCellWriter::Fits(TCanvas& canvas, StringView text, const TRect& cell) {
    const HDC dc = canvas.Handle();
    return Compose(MetricsOf(canvas.Font(), dc), dc, text, std::numeric_limits<int>::max()) <= RoomIn(cell);
}

int TCellWriter::Metrics::Width(HDC dc, wchar_t character) {
    std::uint16_t& width = Widths[character];
    if (SIZE size; width == 0 && GetTextExtentPoint32W(dc, &character, 1, &size))
        width = static_cast<std::uint16_t>(size.cx);
    return width;
}

TCellWriter::Metrics& TCellWriter::MetricsOf(const TFont& font, HDC dc) {
    for (Metrics& known : metrics_)
        if (SameFace(known.Font, font)) return known;
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    return metrics_.emplace_back(font, text.tmHeight, std::vector<std::uint16_t>(kCharacters));
}

int TCellWriter::Compose(Metrics& metrics, HDC dc, StringView text, int room) {
    line_ = ToWide(text);
    advances_.clear();
    int width = 0;
    for (wchar_t& character : line_) {
        character = std::max(character, L' ');  // a line break or a tab shows as a blank
        width += advances_.emplace_back(metrics.Width(dc, character));
        if (width > room) break;
    }
    if (width <= room) return width;

    const int dot = metrics.Width(dc, kEllipsis.front());
    width += dot * static_cast<int>(kEllipsis.size());
    for (; width > room && !advances_.empty(); advances_.pop_back()) width -= advances_.back();
    line_.resize(advances_.size());
    line_ += kEllipsis;
    advances_.resize(line_.size(), dot);
    return width;
}

}  // namespace kv
