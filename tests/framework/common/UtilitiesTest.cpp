#include <gmock/gmock.h>
#include <map>
#include <regex>

#include "framework/common/Kelvora_Utils_Net.h"
#include "framework/common/f_Kelvora_QN_Common_PubFun.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Windows.h"

#include <winsock2.h>

#include <iphlpapi.h>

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

/// This computer's IPv4 addresses, each with the hardware address of its network card, as the system lists
/// them. The loopback is no card.
std::map<String, String> AddressesOfTheCards() {
    ULONG size = 0;
    GetAdaptersAddresses(AF_INET, 0, nullptr, nullptr, &size);
    std::vector<std::uint8_t> buffer(size);
    auto* cards = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
    if (size == 0 || GetAdaptersAddresses(AF_INET, 0, nullptr, cards, &size) != NO_ERROR) return {};
    std::map<String, String> addresses;
    for (const IP_ADAPTER_ADDRESSES* card = cards; card; card = card->Next) {
        if (card->IfType == IF_TYPE_SOFTWARE_LOOPBACK) continue;
        TMacAddress hardware{};
        Move(card->PhysicalAddress, hardware.data(), std::min<std::size_t>(card->PhysicalAddressLength, 6));
        for (auto* unicast = card->FirstUnicastAddress; unicast; unicast = unicast->Next) {
            const auto* ip = reinterpret_cast<const sockaddr_in*>(unicast->Address.lpSockaddr);
            addresses.emplace(inet_ntoa(ip->sin_addr), FormatMacAddress(hardware));
        }
    }
    return addresses;
}

TEST(NetworkAddress, IsOneOfTheComputersOwnWithItsCard) {
    EXPECT_EQ(FormatMacAddress({0x0A, 0x1B, 0x00, 0xFF, 0x05, 0x60}), "0A-1B-00-FF-05-60");
    const auto cards = AddressesOfTheCards();
    if (cards.empty()) GTEST_SKIP() << "This computer has no network card.";
    const String ip = GetLocalIP();
    ASSERT_TRUE(cards.contains(ip)) << ip << " among " << cards.size();
    // A system that cannot resolve its own address names no card.
    ULONG answer[2] = {};
    ULONG size = sizeof(TMacAddress);
    const bool resolves = SendARP(inet_addr(ip.c_str()), 0, answer, &size) == NO_ERROR;
    EXPECT_EQ(GetLocalMAC(), resolves ? cards.at(ip) : "");
}

}  // namespace
}  // namespace kv
