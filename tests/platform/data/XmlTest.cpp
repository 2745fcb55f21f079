#include "platform/data/Xml.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(XmlReader, VisitsChildrenAndSkipsWhatIsLeftUnread) {
    const std::string document = ToUtf8(
        "<?xml version='1.0'?><!-- <b/> --><x:a xmlns:x='u'>"
        "<b x:n = '1&amp;&#x4E2D;'>甲<![CDATA[<&>]]><i>&#128512;</i></b>"
        "<c><b n='deep'/></c><b n=\"2\" /></x:a>\r\n");
    TXmlReader xml{document, "a"};
    TStringDynArray names;
    WideString text;
    xml.ForEach("b", [&] {
        names.push_back(xml.Attribute("n"));
        text += xml.ReadText();
    });
    EXPECT_EQ(names, (TStringDynArray{"1&中", "2"}));
    EXPECT_EQ(text, L"甲<&>\U0001F600");
}

TEST(XmlReader, RefusesWhatIsNotWellFormed) {
    String deep;
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    for (const String& document : TStringDynArray{"",
                                                  "text",
                                                  "<b/>",
                                                  "<a>",
                                                  "<a></b>",
                                                  "<a></ab>",
                                                  "<a/><a/>",
                                                  "<a/>x",
                                                  "<a n=1/>",
                                                  "<a n='1/>",
                                                  "<a n='<'/>",
                                                  "<a n='1' n='2'/>",
                                                  "<a n='1'm='2'/>",
                                                  "<a>&</a>",
                                                  "<a>&nbsp;</a>",
                                                  "<a>&#0;</a>",
                                                  "<a>&#x110000;</a>",
                                                  "<a><!-- </a>",
                                                  "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
                                                  deep})
        EXPECT_THROW(TXmlReader(document, "a").ReadText(), EXmlError) << document;
}

}  // namespace
}  // namespace kv
