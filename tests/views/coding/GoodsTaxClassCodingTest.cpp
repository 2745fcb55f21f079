/*
 * Drives the page of tax classification codes through the settings view with scripted business
 * answers, and judges it by the log of calls in host and by what the controls show. Opening the
 * page already makes a query, so a test either expects that call first or throws it away with
 * TakeCalls. EXPECT_CALLS compares the log and empties it, so each expectation covers just the
 * steps since the one before. What Answer sets stays in force, while Fail spoils the next call of
 * that name.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsTaxClassCoding.h"

#include "platform/rtl/DateTime.h"
#include "tests/support/Trees.h"
#include "tests/views/settings/SettingsTest.h"

namespace kv {
namespace {

using testing::ElementsAre;

// The query with its four filters empty, in the order code, name, summary item and availability.
constexpr char kQuery[] = "GetGoodsTaxClassInfo(, , , )";
constexpr char kOffer[] = "ShowConfirm(检测到商品资料中有尚未赋码的商品,是否马上进入智能赋码?)";

/// The noon at which the tests run.
const TDateTime kNow = EncodeDate(2026, 12, 29) + 0.5;

class TaxClassPage : public SettingsTest {
protected:
    void SetUp() override {
        // The answer must be in place before the tab is clicked, because showing the page makes
        // the query at once.
        StoreData(
            "GetGoodsTaxClassInfo",
            MakeDataSet({"SPBM", "SPMC", "SM", "ZZSSL", "SFXSYHZC", "YHSM", "GJZ", "HZX", "PID", "KYZT"},
                        {{"1010101020000000000", "稻谷", "", "0.13", "否", "", "稻", "否", "1010", "是"},
                         {"1010", "谷物", "", "0.03", "是", "免税", "", "是", "", "是"},
                         {"2010", "Ab", "", "0.09", "否", "", "", "是", "", "否"}}));
        ClickTab(view->lbSsFlbm);
        // Current finds the page that is shown now, so this has to follow the click.
        page = &Current<TFrm_GoodsTaxClassCoding>();
    }

    // Column 1 shows SPBM, 2 the length of that code, 3 SPMC, 5 the rate and 8 GJZ.
    TStringDynArray Column(int column) { return ColumnTexts(*page->vstGoodsInfo, column); }

    /// The calls of an update that the business layer accepts, up to the question about uncoded goods.
    static std::vector<String> UpdateCalls(const String& time) {
        // The first two calls decide whether to update at all. A test that lists them itself skips
        // them with begin() + 2, so they must stay at the front.
        return {"GetLatestUpdateTime()",
                "GetIssueBasicInfo()",
                "Progress.Show()",
                "Progress.SetText(正在更新商品和服务税收分类编码信息...)",
                "UpdateGoodsTaxClassCodingInfo(True)",
                "SetLatestUpdateTime(" + time + ")",
                "Progress.Close()",
                "ShowInfo(更新成功。)",
                kQuery,
                "GetTaxClassEnableState()",
                "GetUnassignedCodeHwmcList()"};
    }

    TFrm_GoodsTaxClassCoding* page = nullptr;
    // With the clock held at noon, an update stores 2026-12-29 12:00:00, and the ages of earlier
    // updates can be worked out exactly.
    ScopedValue<decltype(Clock)> clock_{Clock, [] { return kNow; }};
};

TEST_F(TaxClassPage, ListsTheTableEachTimeItIsShownAndNeverAsksOnLeaving) {
    EXPECT_CALLS(kQuery);
    EXPECT_TRUE(IsHighlighted(view->lbSsFlbm));
    // The first code has 19 digits and the other two have 4.
    EXPECT_THAT(Column(2), ElementsAre("19", "4", "4"));
    EXPECT_THAT(Column(5), ElementsAre("0.13", "0.03", "0.09"));
    EXPECT_FALSE(page->IsModified());
    EXPECT_TRUE(page->Save());

    ClickTab(view->lbQyxx);
    EXPECT_THAT(host.TakeCalls(), testing::Not(testing::Contains(kLeaveQuestion)));
    ClickTab(view->lbSsFlbm);
    EXPECT_CALLS(kQuery);
    // Unlike showing the page again, a change of company makes no query while the page stays on
    // the screen.
    SwitchCompany(1);
    EXPECT_CALLS();
}

TEST_F(TaxClassPage, QueriesWithItsFiltersWhereThePlaceholderCountsAsNothing) {
    host.TakeCalls();
    // GetText returns the placeholder as if it had been typed, so the page has to tell it from a
    // real filter. The first query below shows an empty second argument.
    EXPECT_EQ(page->edtSSFLMC->GetText(), "分类名称/关键字");
    Retype(*page->edtSSFLBM, " 1010 ");
    Click(*page->btnSeek);
    // Entry 1 of this box is sent as Y and entry 2 of the next one as N, which turns the last two
    // arguments from empty into Y, N.
    page->cbbSummItems->SetItemIndex(1);
    page->cbbAvailableStatus->SetItemIndex(2);
    Click(*page->btnSeek);
    Retype(*page->edtSSFLMC, " 稻 ");
    Click(*page->btnSeek);
    EXPECT_CALLS("GetGoodsTaxClassInfo(1010, , , )", "GetGoodsTaxClassInfo(1010, , Y, N)",
                 "GetGoodsTaxClassInfo(1010, 稻, Y, N)");

    StoreData("GetGoodsTaxClassInfo", MakeDataSet({"SPBM"}));
    // The empty result is stored already, but this query fails before delivering it. The three old
    // rows must stay until a later query succeeds.
    host.Fail("GetGoodsTaxClassInfo");
    Click(*page->btnSeek);
    EXPECT_CALLS("GetGoodsTaxClassInfo(1010, 稻, Y, N)", "ShowException(业务错误)");
    EXPECT_EQ(Column(1).size(), 3u);
    // Blanks count as no filter: the box goes back to its placeholder and the argument is empty
    // again. This query succeeds, so the empty result now clears the table.
    Retype(*page->edtSSFLMC, "  ");
    Click(*page->btnSeek);
    EXPECT_EQ(page->edtSSFLMC->GetText(), "分类名称/关键字");
    EXPECT_CALLS("GetGoodsTaxClassInfo(1010, , Y, N)");
    EXPECT_TRUE(Column(1).empty());
}

TEST_F(TaxClassPage, SortsLengthsAndRatesAsNumbersAndTextsWhateverTheirCase) {
    // As texts the length 19 would come before 4. As numbers the two codes of length 4 lead, and
    // the rates run 0.03, 0.09, 0.13.
    const std::pair<int, TStringDynArray> numbers[] = {
        {2, {"1010", "2010", "1010101020000000000"}},
        {5, {"1010", "2010", "1010101020000000000"}},
        {3, {"2010", "1010101020000000000", "1010"}},
    };
    for (const auto& [column, codes] : numbers) {
        ClickCaption(*page->vstGoodsInfo, column);
        EXPECT_EQ(Column(1), codes) << column;
    }

    // Compared byte by byte, capitals would come before every small letter.
    StoreData(
        "GetGoodsTaxClassInfo",
        MakeDataSet({"SPBM", "SPMC", "GJZ"}, {{"B1", "ab", "Ba"}, {"a2", "AC", "ab"}, {"C3", "Ba", "AC"}}));
    Click(*page->btnSeek);
    // Column 8 holds Ba, ab and AC for B1, a2 and C3. Without regard to case the order is ab, AC,
    // Ba, hence a2, C3, B1.
    const std::pair<int, TStringDynArray> texts[] = {
        {1, {"a2", "B1", "C3"}},
        {3, {"B1", "a2", "C3"}},
        {8, {"a2", "C3", "B1"}},
    };
    for (const auto& [column, codes] : texts) {
        ClickCaption(*page->vstGoodsInfo, column);
        EXPECT_EQ(Column(1), codes) << column;
    }
}

TEST_F(TaxClassPage, UpdatesOnlyWhenADayHasPassedUnlessTheSoftwareIsBaiWang) {
    // Only within a day of the last update does the application type matter.
    const struct {
        String LastUpdate;
        String AppType;
        // Whether the page reads the application type before it decides.
        bool Asked;
        bool Updates;
    } cases[] = {
        {"", "01", false, true},
        {"2026-12-28 13:00:00", "05", true, true},
        {"2026-12-28 13:00:00", "01", true, false},
        {"2026-12-28 12:00:00", "01", false, true},
        {"2026-12-28 11:00:00", "01", false, true},
        {"2026-12-29 11:00:00", "05", true, true},
        {"2026-12-29 11:59:59", "01", true, false},
        {"2026-12-29 12:00:01", "01", false, true},
        {"2027-06-01 08:00:00", "01", false, true},
        {"不是时间", "01", false, true},
    };
    host.Answer("UpdateGoodsTaxClassCodingInfo", true);
    host.TakeCalls();
    // The tests run at noon on the 29th. An update at 13:00 on the 28th is 23 hours old, so type
    // 01 is refused and 05 goes on. At 12:00 on the 28th a full day has passed and the type is not
    // read. A time in the future, even by one second, an empty one and an unreadable one lead to
    // an update as well.
    for (const auto& [lastUpdate, appType, asked, updates] : cases) {
        SCOPED_TRACE(lastUpdate + " " + appType);
        host.Answer("GetLatestUpdateTime", lastUpdate);
        host.AppType = appType;
        Click(*page->btnUpdate);
        std::vector<String> expected{"GetLatestUpdateTime()", "GetIssueBasicInfo()"};
        if (asked) expected.push_back("GetAppType()");
        if (updates) {
            const std::vector<String> update = UpdateCalls("2026-12-29 12:00:00");
            expected.insert(expected.end(), update.begin() + 2, update.end());
        } else {
            expected.push_back("ShowInfo(已是税局发布的最新版本，无需更新。)");
        }
        EXPECT_EQ(host.TakeCalls(), expected);
    }

    // The stored time is still the unreadable one, which would lead to an update. The missing
    // interface ends the click first, before the progress window opens.
    host.AppType = std::nullopt;
    Click(*page->btnUpdate);
    EXPECT_CALLS("GetLatestUpdateTime()", "GetIssueBasicInfo()", "ShowInfo(基础信息接口未注入。)");
}

// A result of false is reported while the progress window is open, a business error after it has
// closed, and a plain failure passes on to the application. The window closes in each of these
// cases.
TEST_F(TaxClassPage, ReportsAFailedUpdateAndClosesTheProgressWindowAlways) {
    host.TakeCalls();
    const std::vector<String> started{"GetLatestUpdateTime()", "GetIssueBasicInfo()", "Progress.Show()",
                                      "Progress.SetText(正在更新商品和服务税收分类编码信息...)",
                                      "UpdateGoodsTaxClassCodingInfo(True)"};
    // Every attempt begins with the same five calls, so a case states just what follows them.
    auto then = [&](std::initializer_list<String> rest) {
        std::vector<String> calls = started;
        calls.insert(calls.end(), rest);
        return calls;
    };
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls(), then({"ShowInfo(更新失败。)", "Progress.Close()"}));

    host.Fail("UpdateGoodsTaxClassCodingInfo");
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls(), then({"Progress.Close()", "ShowError(业务错误)"}));

    host.Answer("UpdateGoodsTaxClassCodingInfo", true);
    // The codes are updated by now, but the time could not be stored. The click ends as an error,
    // with no message of success and no new query.
    host.Fail("SetLatestUpdateTime");
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls(),
              then({"SetLatestUpdateTime(2026-12-29 12:00:00)", "Progress.Close()", "ShowError(业务错误)"}));

    host.Fail("UpdateGoodsTaxClassCodingInfo", fkPlain);
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls(), then({"Progress.Close()"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(kPlainFailure));
    EXPECT_FALSE(host.ProgressIsOpen());
}

TEST_F(TaxClassPage, OffersIntelligentCodingOfUncodedGoodsAfterAnUpdate) {
    host.Answer("UpdateGoodsTaxClassCodingInfo", true);
    host.TakeCalls();
    Click(*page->btnUpdate);
    // No uncoded goods are set up yet, so the calls end with the request for their names and no
    // question follows.
    EXPECT_EQ(host.TakeCalls(), UpdateCalls("2026-12-29 12:00:00"));

    host.Answer("GetUnassignedCodeHwmcList", TStringDynArray{"大米", "苹果"});
    Click(*page->btnUpdate);
    auto calls = host.TakeCalls();
    // The names have to reach the coding dialog before ShowModal, since that call returns after
    // the dialog has closed.
    EXPECT_THAT(std::vector(calls.end() - 3, calls.end()),
                ElementsAre(kOffer, "SetUnassignedCodeHwmcList([大米, 苹果])", "ShowModal()"));

    host.Answer("ShowConfirm", kAnswerNo);
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls().back(), kOffer);

    host.Fail("GetUnassignedCodeHwmcList");
    Click(*page->btnUpdate);
    calls = host.TakeCalls();
    constexpr char kFailure[] = "获取未赋码商品信息出错,错误原因:业务错误";
    // The update itself has succeeded by now, so a failure to list the goods is logged and shown
    // with its reason, and no question follows.
    EXPECT_THAT(std::vector(calls.end() - 3, calls.end()),
                ElementsAre("GetUnassignedCodeHwmcList()", String{"Log.Error("} + kFailure + ")",
                            String{"ShowError("} + kFailure + ")"));

    // With the feature switched off, the names are not even requested.
    host.Answer("GetTaxClassEnableState", false);
    Click(*page->btnUpdate);
    EXPECT_EQ(host.TakeCalls().back(), "GetTaxClassEnableState()");
}

TEST_F(TaxClassPage, IsWorkedByTheKeyboardInTheOrderOfTheEye) {
    const std::vector<TWinControl*> order{page->edtSSFLBM,          page->edtSSFLMC, page->cbbSummItems,
                                          page->cbbAvailableStatus, page->btnSeek,   page->btnUpdate,
                                          page->vstGoodsInfo};
    page->edtSSFLBM->SetFocus();
    // The focus is tested before Tab is pressed, so the first pass covers the box focused by hand
    // and each later pass the step that led to it.
    for (TWinControl* control : order) {
        EXPECT_TRUE(control->Focused()) << control->GetName();
        PressKey(VK_TAB);
    }
}

}  // namespace
}  // namespace kv
