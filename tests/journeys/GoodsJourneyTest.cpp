/*
 * Works the goods view through its buttons and dialogs and checks the results in the database and
 * in the list. One test takes a single record from adding to deletion, each step building on the
 * record that the last one left; the other codes uncoded goods in one run and corrects one by
 * hand. A click that opens a modal dialog returns only after the dialog closes, so the WhenModal
 * script that operates it has to be set up before the click.
 */
#include <gmock/gmock.h>

#include "platform/tree/VirtualStringTree.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Trees.h"

// A user looks after one goods record in the real module and host, and each step is checked in the database.

namespace kv::host {
namespace {

using testing::ElementsAre;

class GoodsJourney : public Journey {
protected:
    GoodsJourney() : Journey{kGoodsView} {}
    TVirtualStringTree& List() { return Find<TVirtualStringTree>(view, "vstGoodsInfo"); }

    /// The stored goods of this name, as "code|model|classification code".
    TStringDynArray StoredGoods(const String& name) {
        // Limited to the current company. An empty column still leaves its bars, so a record
        // without a model reads "code||classification".
        return Stored("SELECT code, model, class_code FROM goods WHERE company = ? AND name = ? ORDER BY id",
                      host.Business().Store->Nsrsbh(), name);
    }

    // Hides the inherited method of the same name, which is why the call has to be qualified.
    void SearchAndTick(const String& name) { Journey::SearchAndTick(List(), "edtSPXX", name, 2); }

    static void TypeInto(const TWinControl& form, StringView name, StringView text) {
        // The click gives the box the focus, which is where the typed text goes.
        Click(Find(form, name));
        TypeText(text);
    }
};

constexpr char kName[] = "大红袍红茶";

TEST_F(GoodsJourney, AddModifyQueryCodeAndDelete) {
    // Added, with the code that the picker suggests for the name.
    {
        const WhenModal edit{[](TForm& dialog) {
            TypeInto(dialog, "edtSPMC", kName);
            // Nested in the running script, because the picker opens on top of the dialog. It has
            // to be in place before btnHelp is clicked.
            const WhenModal pick{[](TForm& picker) { Click(Find(picker, "btnConfirm")); }};
            Click(Find(dialog, "btnHelp"));
            Click(Find(dialog, "btnSave"));
        }};
        Click(Find(view, "btnNewlyAdd"));
    }
    // Stops the test if nothing was stored, as the next line reads element 0.
    ASSERT_EQ(StoredGoods(kName).size(), 1u);
    // No code was typed, so the stored one is read back as the text before the first bar. The
    // later steps expect it to stay the same.
    const String code = StoredGoods(kName)[0].substr(0, StoredGoods(kName)[0].find('|'));
    EXPECT_THAT(StoredGoods(kName), ElementsAre(code + "||1030308000000000000"));

    // Modified.
    SearchAndTick(kName);
    {
        const WhenModal edit{[](TForm& dialog) {
            TypeInto(dialog, "edtGGXH", "礼盒装250g");
            Click(Find(dialog, "btnSave"));
        }};
        Click(Find(view, "btnModify"));
    }
    EXPECT_THAT(StoredGoods(kName), ElementsAre(code + "|礼盒装250g|1030308000000000000"));

    // Found by a condition query on its model.
    {
        const WhenModal query{[](TForm& popup) {
            TypeInto(popup, "edtGGXH", "礼盒装250g");
            Click(Find(popup, "btnSearch"));
        }};
        Click(Find(view, "btnQuery"));
    }
    // The query has to leave this one row, as the steps below click row 0 and would otherwise
    // change another record.
    EXPECT_THAT(ColumnTexts(List(), 2), ElementsAre(kName));

    // Coded in a batch with the first classification that the picker lists, that of grain.
    ClickCell(List(), 0, 2);
    {
        const WhenModal pick{[](TForm& picker) {
            ClickCell(Find<TVirtualStringTree>(picker, "vstGoodsTaxClassInfo"), 0, 1);
            Click(Find(picker, "btnConfirm"));
        }};
        Click(Find(view, "btnBatchAssignCode"));
    }
    EXPECT_THAT(StoredGoods(kName), ElementsAre(code + "|礼盒装250g|1010101000000000000"));
    // The list has to show the new code without another query.
    EXPECT_THAT(ColumnTexts(List(), 8), ElementsAre("1010101000000000000"));

    // Deleted, once confirmed.
    ClickCell(List(), 0, 2);
    Click(Find(view, "btnDelete"));
    EXPECT_THAT(StoredGoods(kName), ElementsAre());
    EXPECT_THAT(told, testing::Contains("确定要删除选中的商品信息吗？"));
}

TEST_F(GoodsJourney, CodeIntelligentlyWithOneCorrectionByHand) {
    constexpr char kGift[] = "节日礼盒";
    constexpr char kStationery[] = "1060401000000000000";
    // Both goods have to start uncoded, or the checks at the end would prove nothing.
    ASSERT_EQ(ClassOf(kGift), "");
    ASSERT_EQ(ClassOf("机械键盘"), "");
    {
        const WhenModal coding{[&](TForm& form) {
            auto& list = Find<TVirtualStringTree>(form, "vstGoodsCodeInfo");
            const TStringDynArray names = ColumnTexts(list, 1);
            // Yields the row index, or the number of rows if the name is absent. The assertion
            // below catches that case, but leaves only this lambda, not the whole test.
            const auto gift = std::ranges::find(names, kGift) - names.begin();
            ASSERT_LT(gift, std::ssize(names));
            {
                // Covers just the click on column 5, which opens the manual dialog, and is gone
                // again before the save.
                const WhenModal byHand{[&](TForm& dialog) {
                    Retype(Find(dialog, "edtInput"), "文具");
                    Click(Find(dialog, "btnQuery"));
                    auto& codes = Find<TVirtualStringTree>(dialog, "vstGoodsCodeInfo");
                    const TStringDynArray found = ColumnTexts(codes, 1);
                    // Looked up by its code, so its place among the results for 文具 does not
                    // matter.
                    const auto stationery = std::ranges::find(found, kStationery) - found.begin();
                    ASSERT_LT(stationery, std::ssize(found));
                    ClickCell(codes, static_cast<int>(stationery), 1);
                    Click(Find(dialog, "btnConfirm"));
                }};
                ClickCell(list, static_cast<int>(gift), 5);
            }
            // The correction shows in the coding form before anything is saved.
            EXPECT_EQ(ColumnTexts(list, 3).at(gift), kStationery);
            Click(Find(form, "btnSave"));
        }};
        Click(Find(view, "btnAutoAssignCode"));
    }
    EXPECT_THAT(told, testing::Contains("商品智能赋码信息保存成功。"));
    EXPECT_EQ(ClassOf(kGift), kStationery);
    // Nobody touched this row, so it is stored with the suggested code.
    EXPECT_EQ(ClassOf("机械键盘"), "1090511000000000000");
    // A suggestion to be confirmed starts unticked, so it stays uncoded.
    EXPECT_EQ(ClassOf("商务笔记本"), "");
    // The list shows the new codes at once.
    const TStringDynArray names = ColumnTexts(List(), 2);
    // The row is looked up again, since this is the main list and not the one in the coding form.
    const auto gift = std::ranges::find(names, kGift) - names.begin();
    ASSERT_LT(gift, std::ssize(names));
    EXPECT_EQ(ColumnTexts(List(), 8).at(gift), kStationery);
}

}  // namespace
}  // namespace kv::host
