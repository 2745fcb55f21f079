#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TClientDataSet OneEmptyRow(int nameSize) {
    TClientDataSet table{{{"MC", ftString, nameSize}, {"JE", ftFloat}, {"XZ", ftInteger}}};
    table.Append();
    return table;
}

TEST(ClientDataSet, WritesItsFieldsAndEscapedRowsAsAPacket) {
    TClientDataSet table = OneEmptyRow(20);
    table.SetValue("MC", "<甲&\"乙\">\x01\n");
    table.SetValue("JE", 0.1);
    table.SetValue("XZ", 1);
    EXPECT_EQ(
        table.XMLData(),
        R"(<?xml version="1.0" encoding="GBK" standalone="yes"?><DATAPACKET Version="2.0">)"
        R"(<METADATA><FIELDS><FIELD attrname="MC" fieldtype="string" WIDTH="20"/>)"
        R"(<FIELD attrname="JE" fieldtype="r8"/><FIELD attrname="XZ" fieldtype="i4"/></FIELDS></METADATA>)"
        R"(<ROWDATA><ROW MC="&lt;甲&amp;&quot;乙&quot;&gt;&#10;" JE="0.1" XZ="1"/></ROWDATA></DATAPACKET>)");
}

TEST(ClientDataSet, ReadsItsOwnPacket) {
    TClientDataSet table = OneEmptyRow(40);
    table.Append();
    table.SetValue("MC", "A&B's <公司>\r\n");
    table.SetValue("JE", -6.2);

    const TClientDataSet copy = TClientDataSet::FromXMLData(table.XMLData());
    EXPECT_EQ(copy.FieldDefs(), table.FieldDefs());
    ASSERT_EQ(copy.RecordCount(), 2);
    EXPECT_EQ(copy.AsFloat(0, "JE"), 0);
    EXPECT_EQ(copy.AsString(1, "MC"), "A&B's <公司>\r\n");
    EXPECT_EQ(copy.AsFloat(1, "JE"), -6.2);
}

TEST(ClientDataSet, CutsATextOnlyBetweenCharacters) {
    TClientDataSet table = OneEmptyRow(4);
    for (auto [text, kept] : {std::pair{"某某", "某某"}, {"某某企业", "某某"}, {"A某某", "A某"}}) {
        table.SetValue("MC", text);
        EXPECT_EQ(table.AsString(0, "MC"), kept);
    }
}

TEST(ClientDataSet, RefusesWhatDoesNotSuitItsFields) {
    TClientDataSet table = OneEmptyRow(4);
    EXPECT_THROW(table.SetValue("BZ", "x"), EDatabaseError);
    EXPECT_THROW(table.SetValue("JE", "x"), EDatabaseError);
    EXPECT_THROW(table.SetValue("XZ", 1.5), EDatabaseError);
    EXPECT_THROW((TClientDataSet{{{"JE", ftFloat}, {"JE", ftFloat}}}), EDatabaseError);
    table.EmptyDataSet();
    EXPECT_THROW(table.SetValue("MC", "x"), EListError);
}

}  // namespace
}  // namespace kv
