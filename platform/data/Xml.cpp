#include "platform/data/Xml.h"

#include <algorithm>
#include <charconv>

namespace kv {
namespace {

constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxAttributes = 256;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Entity {
    char Character;
    std::string_view Name;
};

constexpr Entity kEntities[] = {{'&', "amp"},   {'<', "lt"},  {'>', "gt"},   {'"', "quot"},
                                {'\'', "apos"}, {'\t', "#9"}, {'\n', "#10"}, {'\r', "#13"}};

[[noreturn]] void RaiseMalformed() {
    throw EXmlError{"XML 数据的格式不正确。"};
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

bool IsNameByte(char byte) {
    const char upper = UpCase(byte);
    return (upper >= 'A' && upper <= 'Z') || (byte >= '0' && byte <= ':') || byte == '_' || byte == '-' ||
           byte == '.' || (byte & 0x80);
}

std::string_view WithoutPrefix(std::string_view name) {
    return name.substr(name.find(':') + 1);
}

char32_t CharacterOf(std::string_view reference) {
    for (const Entity& entity : kEntities)
        if (entity.Name == reference) return entity.Character;
    if (!reference.starts_with('#')) RaiseMalformed();

    constexpr unsigned kLastCharacter = 0x10FFFF;
    const bool hex = reference.starts_with("#x");
    const char* const end = reference.data() + reference.size();
    unsigned code = 0;
    const auto result = std::from_chars(reference.data() + (hex ? 2 : 1), end, code, hex ? 16 : 10);
    if (result.ptr != end || code == 0 || code > kLastCharacter) RaiseMalformed();
    return code;
}

void AppendCharacter(WideString& text, char32_t code) {
    constexpr char32_t kFirstPair = 0x10000, kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00;
    if (code < kFirstPair) return text.push_back(static_cast<wchar_t>(code));
    text.push_back(static_cast<wchar_t>(kHighSurrogate | (code - kFirstPair) >> 10));
    text.push_back(static_cast<wchar_t>(kLowSurrogate | (code & 0x3FF)));
}

WideString Unescape(std::string_view raw) {
    WideString text;
    for (std::size_t start; (start = raw.find('&')) != raw.npos;) {
        const std::size_t end = raw.find(';', start);
        if (end == raw.npos) RaiseMalformed();
        text += WideFromUtf8(raw.substr(0, start));
        AppendCharacter(text, CharacterOf(raw.substr(start + 1, end - start - 1)));
        raw.remove_prefix(end + 1);
    }
    return text += WideFromUtf8(raw);
}

}  // namespace

TXmlReader::TXmlReader(std::string_view document, std::string_view root) : rest_{document} {
    Skip(kByteOrderMark);
    SkipOutsideRoot();
    ReadStartTag();
    if (Name() != root) RaiseMalformed();
}

std::string_view TXmlReader::Name() const {
    return WithoutPrefix(open_.back());
}

std::optional<WideString> TXmlReader::FindAttribute(std::string_view name) const {
    for (const RawAttribute& attribute : attributes_)
        if (WithoutPrefix(attribute.Name) == name) return Unescape(attribute.Value);
    return std::nullopt;
}

String TXmlReader::Attribute(std::string_view name) const {
    return FromWide(FindAttribute(name).value_or(L""));
}

WideString TXmlReader::ReadText() {
    WideString text;
    for (const std::size_t depth = open_.size(); open_.size() >= depth;) Step(&text);
    return text;
}

bool TXmlReader::NextChild(std::size_t depth) {
    while (open_.size() >= depth)
        if (Step(nullptr) && open_.size() == depth + 1) return true;
    return false;
}

bool TXmlReader::Step(WideString* text) {
    while (!selfClosing_) {
        const std::string_view raw = rest_.substr(0, rest_.find('<'));
        rest_.remove_prefix(raw.size());
        if (text) *text += Unescape(raw);

        if (Skip("</")) {
            Expect(open_.back());
            SkipBlanks();
            Expect(">");
            break;
        }
        if (Skip("<![CDATA[")) {
            const std::string_view literal = TakeUntil("]]>");
            if (text) *text += WideFromUtf8(literal);
        } else if (!SkipRemark()) {
            ReadStartTag();
            return true;
        }
    }
    CloseElement();
    return false;
}

void TXmlReader::ReadStartTag() {
    Expect("<");
    if (open_.size() == kMaxDepth) RaiseMalformed();
    open_.push_back(TakeName());
    attributes_.clear();
    while (SkipBlanks() && !rest_.starts_with('/') && !rest_.starts_with('>')) ReadAttribute();
    selfClosing_ = Skip("/");
    Expect(">");
}

void TXmlReader::ReadAttribute() {
    const std::string_view name = TakeName();
    SkipBlanks();
    Expect("=");
    SkipBlanks();
    const std::string_view quote = rest_.starts_with('\'') ? "'" : "\"";
    Expect(quote);
    const std::string_view value = TakeUntil(quote);
    const bool repeated = std::ranges::find(attributes_, name, &RawAttribute::Name) != attributes_.end();
    if (repeated || value.find('<') != value.npos || attributes_.size() == kMaxAttributes) RaiseMalformed();
    attributes_.push_back({name, value});
}

void TXmlReader::CloseElement() {
    selfClosing_ = false;
    open_.pop_back();
    if (!open_.empty()) return;
    SkipOutsideRoot();
    if (!rest_.empty()) RaiseMalformed();
}

bool TXmlReader::Skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
}

void TXmlReader::Expect(std::string_view expected) {
    if (!Skip(expected)) RaiseMalformed();
}

bool TXmlReader::SkipBlanks() {
    const auto count = std::ranges::find_if_not(rest_, IsBlank) - rest_.begin();
    rest_.remove_prefix(count);
    return count > 0;
}

/// A remark is a comment or a processing instruction.
bool TXmlReader::SkipRemark() {
    if (Skip("<!--"))
        TakeUntil("-->");
    else if (Skip("<?"))
        TakeUntil("?>");
    else
        return false;
    return true;
}

void TXmlReader::SkipOutsideRoot() {
    while (SkipBlanks() || SkipRemark()) continue;
}

std::string_view TXmlReader::TakeName() {
    const std::string_view name{rest_.begin(), std::ranges::find_if_not(rest_, IsNameByte)};
    if (name.empty()) RaiseMalformed();
    rest_.remove_prefix(name.size());
    return name;
}

std::string_view TXmlReader::TakeUntil(std::string_view end) {
    const std::string_view taken = rest_.substr(0, rest_.find(end));
    rest_.remove_prefix(taken.size());
    Expect(end);
    return taken;
}

String EscapeXml(StringView text) {
    // Byte by byte is safe: none of these characters can be the second half of a Chinese one.
    String escaped;
    for (const char byte : text) {
        const Entity* const entity = std::ranges::find(kEntities, byte, &Entity::Character);
        if (entity != std::end(kEntities))
            escaped.append("&").append(entity->Name).append(";");
        else if (!IsControl(byte))
            escaped += byte;
    }
    return escaped;
}

}  // namespace kv
