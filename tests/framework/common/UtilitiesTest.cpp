#include <gmock/gmock.h>
#include <regex>

#include "framework/common/Kelvora_Utils_Net.h"
#include "framework/common/f_Kelvora_QN_Common_PubFun.h"

namespace kv {
namespace {

TEST(DelimitedField, IsFoundByItsNumber) {
    const std::tuple<StringView, int, StringView> cases[] = {
        {"a,b,c", 0, "a"}, {"a,b,c", 1, "b"}, {"a,b,c", 2, "c"}, {"a,b,c", 3, ""},
        {"a,b,c", -1, ""}, {"a,,c", 1, ""},   {"", 0, ""}};
    for (const auto& [text, index, field] : cases)
        EXPECT_EQ(ExtractDelimitedField(text, index, ','), field) << text << index;
}

TEST(GuidText, IsNewEachTimeAndInRegistryForm) {
    const String text = CreateGUIDString();
    EXPECT_TRUE(std::regex_match(text, std::regex{R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})"}))
        << text;
    EXPECT_NE(CreateGUIDString(), text);
}

// What the machine answers is its own affair; it may have no address at all.
TEST(NetworkAddress, IsWellFormedOrEmpty) {
    EXPECT_EQ(FormatMacAddress({0x0A, 0x1B, 0x00, 0xFF, 0x05, 0x60}), "0A-1B-00-FF-05-60");
    EXPECT_TRUE(std::regex_match(GetLocalIP(), std::regex{R"((\d+(\.\d+){3})?)"}));
    EXPECT_THAT(GetLocalMAC().size(), testing::AnyOf(0u, 17u));
}

}  // namespace
}  // namespace kv
