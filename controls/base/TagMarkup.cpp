#include "controls/base/TagMarkup.h"

#include <algorithm>
#include <charconv>

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv {
namespace {

constexpr std::pair<StringView, TFontStyle> kStyleTags[] = {
    {"B", fsBold}, {"I", fsItalic}, {"U", fsUnderline}};

/// The number after `prefix`, when exactly that many hexadecimal digits follow it.
std::optional<TColor> HexAfter(char prefix, std::size_t digits, StringView text) {
    if (!text.starts_with(prefix) || text.size() != digits + 1) return std::nullopt;
    TColor number = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, number, 16).ptr != end) return std::nullopt;
    return number;
}

/// Spares the second bytes of Chinese characters, which may look like letters.
String Capitals(StringView text) {
    String capitals{text};
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) capitals[at] = UpCase(text[at]);
    return capitals;
}

/// The font and line that the tags so far have led to.
class TagState {
public:
    explicit TagState(const TFont& font)
        : Font{font},
          savedHeight_{font.GetHeight()},
          savedFace_{font.GetName()},
          savedColor_{font.GetColor()} {}

    /// Takes what stands between the brackets, in upper case.
    void Apply(StringView tag) {
        if (tag == "BR") ++Line;
        if (tag == "/FS") Font.SetHeight(savedHeight_);
        if (tag == "/FF") Font.SetName(savedFace_);
        if (tag == "/FC") Font.SetColor(savedColor_);
        ApplyStyle(tag);
        const std::size_t sign = tag.find('=');
        if (sign != tag.npos && sign + 1 < tag.size()) ApplyValue(tag.substr(0, sign), tag.substr(sign + 1));
    }

    TFont Font;
    int Line = 0;

private:
    void ApplyStyle(StringView tag) {
        const bool closing = tag.starts_with('/');
        TFontStyles styles = Font.GetStyle();
        for (const auto& [name, style] : kStyleTags)
            if (tag.substr(closing) == name) styles.Put(style, !closing);
        Font.SetStyle(styles);
    }

    void ApplyValue(StringView name, StringView value) {
        if (name == "FS") {
            savedHeight_ = Font.GetHeight();
            if (const auto size = TryStrToInt(value)) Font.SetSize(*size);
        } else if (name == "FF") {
            savedFace_ = Font.GetName();
            Font.SetName(String{value});
        } else if (name == "FC") {
            savedColor_ = Font.GetColor();
            Font.SetColor(TagColor(value).value_or(savedColor_));
        }
    }

    int savedHeight_;
    String savedFace_;
    TColor savedColor_;
};

}  // namespace

std::vector<TMarkedChar> ReadTagMarkup(StringView markup, const TFont& font) {
    std::vector<TMarkedChar> shown;
    TagState state{font};
    for (std::size_t at = 0; at < markup.size();) {
        if (markup[at] == '<') {
            // No second byte of a character is as low as the brackets.
            const std::size_t end = std::min(markup.find('>', at), markup.size());
            state.Apply(Capitals(markup.substr(at + 1, end - at - 1)));
            at = end + 1;
            continue;
        }
        const StringView character = markup.substr(at, CharSize(markup, at));
        if (static_cast<unsigned char>(character[0]) >= ' ')
            shown.push_back({String{character}, state.Font, state.Line});
        at += character.size();
    }
    return shown;
}

std::optional<TColor> TagColor(StringView value) {
    if (SameText(value.substr(0, 2), "cl")) return ColorFromName(value);
    if (const auto swapped = HexAfter('#', 6, value))
        return Rgb(BlueOf(*swapped), GreenOf(*swapped), RedOf(*swapped));
    if (const auto color = HexAfter('$', 8, value))
        return Rgb(RedOf(*color), GreenOf(*color), BlueOf(*color));
    return static_cast<TColor>(TryStrToInt(value).value_or(0));
}

}  // namespace kv
