#include <gmock/gmock.h>

#include "framework/common/Kelvora_Common_HashList.h"
#include "platform/rtl/Memory.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

using testing::ElementsAre;

TStringDynArray KeysOf(const TAbstractHashList& list) {
    TStringDynArray keys;
    for (int index = 0; index < list.Count(); ++index) keys.push_back(list.GetNode(index)->Key);
    return keys;
}

TEST(HashList, GrowsThroughThePrimesAndLosesNothing) {
    THashStringIntegerList list{97};
    std::vector<std::pair<int, unsigned>> growth;
    for (int number = 1; number <= 300; ++number) {
        const unsigned before = list.BucketCount();
        list.Add(IntToStr(number), -number);
        if (list.BucketCount() != before) growth.emplace_back(number, list.BucketCount());
    }
    EXPECT_THAT(growth, ElementsAre(std::pair{68, 193u}, std::pair{136, 389u}, std::pair{273, 769u}));
    for (int number = 1; number <= 300; ++number) ASSERT_EQ(list.GetValue(IntToStr(number)), -number);

    list.SetValue("1", 5);
    list.SetValue("new", 6);
    EXPECT_THAT((std::array{list.GetValue("1"), list.GetValue("NEW"), list.GetValue("absent")}),
                ElementsAre(5, 6, 0));
}

TEST(HashList, TellsKeysApart) {
    const struct {
        String First, Second;
        bool CaseSensitive, Same;
    } cases[] = {
        {"B!", "AB", false, false},  // their hashes are equal
        {"abc", "ABC", false, true},
        {"abc", "ABC", true, false},
        {"\x81\x61", "\x81\x41", false, true},  // a trail byte is folded
        {"\xE1\xA1", "\xC1\xA1", false, false},
        {"", "", false, true},
    };
    for (const auto& [first, second, caseSensitive, same] : cases) {
        THashStringList list;
        list.CaseSensitive = caseSensitive;
        list.Add(first);
        EXPECT_EQ(list.Exists(second), same) << first;
        EXPECT_EQ(list.Add(second), same ? -1 : 1) << first;
        EXPECT_EQ(list.IndexOfKey(second.c_str()), same ? 0 : 1) << first;
        EXPECT_EQ(list.Count(), same ? 1 : 2) << first;
    }
}

TEST(HashList, AcceptsOrRefusesDuplicatesOnRequest) {
    THashStringList list;
    list.Add("a");
    list.Duplicates = dupAccept;
    EXPECT_EQ(list.Add("A"), 1);
    list.Duplicates = dupError;
    EXPECT_THAT([&] { list.Add("a"); },
                testing::ThrowsMessage<Exception>(testing::StrEq("The key is not unique in the list")));
}

TEST(HashList, KeepsItsItemsSortedOrWhereTheyWerePut) {
    THashStringList sorted;
    sorted.Sorted = true;
    sorted.Duplicates = dupAccept;
    for (const char* key : {"b", "a", "C", "B", "ab"}) sorted.Add(key);
    EXPECT_THAT(KeysOf(sorted), ElementsAre("a", "ab", "b", "B", "C"));
    EXPECT_EQ(sorted.IndexOfKey("c"), 4);
    EXPECT_EQ(sorted.IndexOfKey("bb"), -1);

    THashStringList placed;
    for (auto [key, index] : {std::pair{"a", 9}, {"b", -1}, {"c", 1}})
        placed.TStringKeyHashList::Add(key, nullptr, 0, index);
    EXPECT_THAT(KeysOf(placed), ElementsAre("a", "c", "b"));
    for (const int outside : {-1, 3}) EXPECT_THROW(placed.GetNode(outside), Exception);
}

TEST(HashList, CopiesEvenAnEmptyKeyAndValuesOnRequest) {
    THashStringPointerList list;
    String key;
    char value[] = "abc";
    list.AddValue(key, value, 2);
    key = value[0] = 'x';
    EXPECT_STREQ(static_cast<const char*>(list.FindValue("")), "ab");
}

TEST(HashList, WorksWithoutBuckets) {
    THashStringList list{0};
    list.AutoGrow = false;
    EXPECT_FALSE(list.Exists("a"));
    list.Add("a");
    EXPECT_TRUE(list.Exists("a"));
}

TEST(HashList, AddsNothingWhenMemoryRunsOut) {
    THashStringList list;
    list.Add("a");
    const Finally restore{[manager = GetMemoryManager()] { SetMemoryManager(manager); }};
    SetMemoryManager({[](std::size_t) -> void* { return nullptr; }, nullptr, nullptr});
    EXPECT_EQ(list.Add("b"), -1);
    EXPECT_THAT(KeysOf(list), ElementsAre("a"));
    EXPECT_FALSE(list.Exists("b"));
}

TEST(HashList, DisposesOfEveryValueThoughTheHandlerThrows) {
    int disposals[3] = {};
    {
        TSortableHashStringPointerList list;
        list.OnDisposeValue = [](TObject*, void* value) { throw ++*static_cast<int*>(value); };
        list.Add("a", &disposals[0]);
        list.Add("b", &disposals[1]);
        list.Add("none", nullptr);
        list.Clear();
        EXPECT_FALSE(list.Exists("a"));
        EXPECT_EQ(list.Add("c", &disposals[2]), 0);
    }
    EXPECT_THAT(disposals, ElementsAre(1, 1, 1));
}

}  // namespace
}  // namespace kv
