#include "host/report/ReportPage.h"

#include "platform/data/Xml.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr int kMaxLength = 10000;
constexpr int kCellPadding = 5;

[[noreturn]] void RaiseBadValue(StringView value) {
    throw EReportError{Format("报表模板中的“%s”无效。", value)};
}

int ReadLength(const TXmlReader& xml, std::string_view name, int fallback = 0) {
    const String text = xml.Attribute(name);
    if (text.empty()) return fallback;
    const auto length = TryStrToInt(text);
    if (!length || *length < 1 || *length > kMaxLength) RaiseBadValue(text);
    return *length;
}

TColor ReadColor(const TXmlReader& xml, std::string_view name, TColor fallback) {
    const String text = xml.Attribute(name);
    if (text.empty()) return fallback;
    const auto rgb = text.starts_with('#') ? TryStrToInt('$' + text.substr(1)) : std::nullopt;
    if (!rgb) RaiseBadValue(text);
    return Rgb(*rgb >> 16, *rgb >> 8, *rgb);
}

TAlignment ReadAlignment(const TXmlReader& xml, TAlignment fallback) {
    const String text = xml.Attribute("align");
    if (text.empty()) return fallback;
    if (text == "left") return taLeftJustify;
    if (text == "center") return taCenter;
    if (text == "right") return taRightJustify;
    RaiseBadValue(text);
}

TCellLook ReadLook(const TXmlReader& xml, const TCellLook& inherited) {
    const String bold = xml.Attribute("bold");
    return {.FontSize = ReadLength(xml, "size", inherited.FontSize),
            .Bold = bold.empty() ? inherited.Bold : bold == "true",
            .Alignment = ReadAlignment(xml, inherited.Alignment),
            .Color = ReadColor(xml, "color", inherited.Color),
            .Fill = ReadColor(xml, "fill", inherited.Fill),
            .Rule = ReadColor(xml, "rule", inherited.Rule)};
}

TReportBand ReadBand(TXmlReader& xml) {
    TReportBand band{ReadLength(xml, "height"), {}};
    const TCellLook look = ReadLook(xml, {});
    xml.ForEach("Cell", [&] {
        band.Cells.push_back({ReadLength(xml, "share", 1), ReadLook(xml, look), FromWide(xml.ReadText())});
    });
    return band;
}

String AmountText(double amount) {
    const String cents = FloatToFixed(amount, 2);
    return StrToFloat(cents) == amount ? cents : FloatToStr(amount);
}

String PlaceholderText(StringView placeholder, const TClientDataSet& data, int row) {
    if (placeholder == "#") return IntToStr(row + 1);
    if (row >= data.RecordCount()) return {};

    const StringView field = placeholder.substr(0, placeholder.find(':'));
    const StringView format = placeholder.substr(field.size());
    const String text = data.AsString(row, field);
    if (format.empty() || text.empty()) return text;
    if (format == ":amount") return AmountText(data.AsFloat(row, field));
    if (format == ":percent") return FloatToStr(data.AsFloat(row, field) * 100) + '%';
    RaiseBadValue(placeholder);
}

/// Searches the wide text, since a bracket can be the second byte of a Chinese character.
String FillText(std::wstring_view pattern, const TClientDataSet& data, int row) {
    String text;
    for (std::size_t open; (open = pattern.find(L'[')) != pattern.npos;) {
        const std::size_t close = pattern.find(L']', open);
        if (close == pattern.npos) RaiseBadValue(FromWide(pattern));
        text += FromWide(pattern.substr(0, open));
        text += PlaceholderText(FromWide(pattern.substr(open + 1, close - open - 1)), data, row);
        pattern.remove_prefix(close + 1);
    }
    return text += FromWide(pattern);
}

TReportBand FillBand(TReportBand band, const TClientDataSet& data, int row) {
    for (TReportCell& cell : band.Cells) cell.Text = FillText(ToWide(cell.Text), data, row);
    return band;
}

void DrawCell(TCanvas& canvas, const TReportCell& cell, const TRect& bounds) {
    const TCellLook& look = cell.Look;
    if (look.Fill != clNone) canvas.FillRect(bounds, look.Fill);
    if (look.Rule != clNone) {
        // Neighbours share the line between them.
        canvas.Brush().SetColor(look.Rule);
        canvas.FrameRect({bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
    }

    constexpr unsigned kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const unsigned alignment = look.Alignment == taCenter         ? DT_CENTER
                               : look.Alignment == taRightJustify ? DT_RIGHT
                                                                  : DT_LEFT;
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetHeight(-look.FontSize);
    canvas.Font().SetStyle(look.Bold ? TFontStyles{fsBold} : TFontStyles{});
    canvas.Font().SetColor(look.Color);
    canvas.DrawText(cell.Text, bounds.Inflated(-kCellPadding, 0), kOneLine | alignment);
}

void DrawBand(TCanvas& canvas, const TReportBand& band, const TRect& bounds) {
    int total = 0;
    for (const TReportCell& cell : band.Cells) total += cell.Share;
    const auto edgeAt = [&](int shares) { return bounds.Left + MulDiv(bounds.Width(), shares, total); };

    int shares = 0;
    for (const TReportCell& cell : band.Cells) {
        DrawCell(canvas, cell, {edgeAt(shares), bounds.Top, edgeAt(shares + cell.Share), bounds.Bottom});
        shares += cell.Share;
    }
}

}  // namespace

TReportPage::TReportPage(std::string_view templateXml, const TClientDataSet& data) {
    TXmlReader xml{templateXml, "Report"};
    width_ = ReadLength(xml, "width");
    leastWidth_ = std::min(ReadLength(xml, "leastWidth", width_), width_);
    margin_ = ReadLength(xml, "margin");
    const int leastHeight = ReadLength(xml, "leastHeight");

    xml.ForEach("Band", [&] {
        const int count = xml.Attribute("repeat") == "true" ? data.RecordCount() : 1;
        const TReportBand band = ReadBand(xml);
        for (int row = 0; row < count; ++row) bands_.push_back(FillBand(band, data, row));
        height_ += count * band.Height;
    });
    height_ = std::max(height_ + 2 * margin_, leastHeight);
}

TSize TReportPage::SizeFor(int availableWidth) const {
    return {std::clamp(availableWidth, leastWidth_, width_), height_};
}

void TReportPage::Draw(TCanvas& canvas, const TRect& bounds) const {
    canvas.FillRect(bounds, clWhite);
    const TRect clip = canvas.ClipRect();
    TRect place = bounds.Inflated(-margin_, -margin_);
    for (const TReportBand& band : bands_) {
        place.Bottom = place.Top + band.Height;
        if (place.Bottom >= clip.Top && place.Top < clip.Bottom) DrawBand(canvas, band, place);
        place.Top = place.Bottom;
    }
}

}  // namespace kv
