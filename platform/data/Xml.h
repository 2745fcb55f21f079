#pragma once

#include <optional>
#include <vector>

#include "platform/rtl/Exception.h"

namespace kv {

struct EXmlError : Exception {
    using Exception::Exception;
};

/// Walks once through a document in UTF-8, which must outlive it. Names are given without their prefix.
/// Whatever is not well formed throws `EXmlError`, and so does a document type, with its entities.
class TXmlReader {
public:
    /// Starts on the root element, which must be called `root`.
    TXmlReader(std::string_view document, std::string_view root);

    /// These describe the element that the reader has just entered.
    std::string_view Name() const;
    std::optional<WideString> FindAttribute(std::string_view name) const;
    /// In code page 936; empty when there is no such attribute.
    String Attribute(std::string_view name) const;

    /// Reads to the end of that element and gives all the text in it.
    WideString ReadText();

    /// Enters each of its children in turn. What `visit` leaves unread is skipped.
    template <class Visit>
    void ForEachChild(Visit visit) {
        for (const std::size_t depth = open_.size(); NextChild(depth);) visit();
    }

    /// The same for the children of one name.
    template <class Visit>
    void ForEach(std::string_view name, Visit visit) {
        ForEachChild([&] {
            if (Name() == name) visit();
        });
    }

private:
    struct RawAttribute {
        std::string_view Name;
        std::string_view Value;
    };

    bool NextChild(std::size_t depth);
    /// Passes the next tag, adding the text before it to `text`. True for a start tag.
    bool Step(WideString* text);
    void ReadStartTag();
    void ReadAttribute();
    void CloseElement();

    bool Skip(std::string_view expected);
    void Expect(std::string_view expected);
    bool SkipBlanks();
    bool SkipRemark();
    void SkipOutsideRoot();
    std::string_view TakeName();
    std::string_view TakeUntil(std::string_view end);

    std::string_view rest_;
    std::vector<std::string_view> open_;
    std::vector<RawAttribute> attributes_;
    bool selfClosing_ = false;
};

/// Makes a text fit to stand between quotes or tags. Control characters that XML forbids are left out.
String EscapeXml(StringView text);

}  // namespace kv
