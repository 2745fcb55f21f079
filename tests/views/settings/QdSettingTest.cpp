/*
 * Covers the print settings page: the two offsets, the printer choice, what gets stored, and the
 * preview on the page and in the large modal window. A test prepares the stored settings, the
 * printers or the root folder first, then opens the page, because the page reads them as it opens.
 * The last test leaves the page aside and looks at the sample data alone.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"

#include "platform/rtl/DateTime.h"
#include "tests/views/settings/SettingsTest.h"
#include "views/settings/SalesListSample.h"

namespace kv {
namespace {

class PrintPage : public SettingsTest {
protected:
    TfrmQdSetting& OpenPage() {
        ClickTab(view->lbQdSet);
        return Current<TfrmQdSetting>();
    }

    // Has to run before the page loads. The values are text, as the host stores them, so a printer
    // index is passed as "0" or "7".
    void Store(const char* printerIndex) {
        host.PrintInfoSet = {{"PrintSalesListAfterIssued", "True"},
                             {"PrinterIndex", printerIndex},
                             {"OffSetY", "5"},
                             {"OffSetX", "-2.5"}};
    }
};

// The preview counts as shown when the parent's topmost child window is visible. Without a child,
// GetWindow gives null and the answer is false.
bool ShowsPreview(TWinControl& parent) {
    return IsWindowVisible(GetWindow(parent.Handle(), GW_CHILD));
}

TEST_F(PrintPage, NeedsBothOffsetsAndLimitsTheOneThatStillHasTheFocus) {
    auto& page = OpenPage();
    // With nothing stored, the page takes the default printer, index 1 of the fixture's list, and
    // this does not count as a change.
    EXPECT_EQ(page.cbbPrinterList->GetText(), "激光打印机");
    EXPECT_FALSE(page.IsModified());
    Click(*page.rbPrintSaleReport);
    Click(*page.btnSave);
    EXPECT_CALLS("ShowMessageByCode(3)");
    // No field is clicked before typing: the refused save leaves the focus in the offset that is
    // still empty. So -7 becomes OffSetY, and after the second refusal 250 goes into OffSetX. That
    // field still has the focus when the tab is clicked, and its value is limited to 100 before it
    // is stored.
    TypeText("-7");
    Click(*page.btnSave);
    EXPECT_CALLS("ShowMessageByCode(4)");
    TypeText("250");
    ClickTab(view->lbQyxx);
    EXPECT_CALLS(kLeaveQuestion, "FindStorage(PrintInfoSet)", "AddStorage(PrintInfoSet)",
                 "SetValue(PrintSalesListAfterIssued, True)", "SetValue(PrinterIndex, 1)",
                 "SetValue(OffSetY, -7)", "SetValue(OffSetX, 100)", "ShowMessageByCode(1)");
    EXPECT_FALSE(page.IsModified());
}

TEST_F(PrintPage, FiltersAndLimitsAnOffset) {
    TXPTilerEditEx& edit = *OpenPage().edtUpDownOffset;
    // Each case holds the typed keys, the text while the field has the focus, and the text after
    // Tab. For "-2500" the field takes a sign and three digits, giving "-250", and leaving it
    // limits that to "-100". In "1.5-" the point and the late minus are refused, giving "15". A
    // lone minus or an empty field becomes "0".
    const std::array<const char*, 3> cases[] = {
        {"250", "250", "100"}, {"-2500", "-250", "-100"}, {"", "", "0"},     {"--", "-", "0"},
        {"1.5-", "15", "15"},  {"00", "0", "0"},          {"-00", "-0", "0"}};
    for (const auto& [typed, taken, kept] : cases) {
        Retype(edit, typed);
        EXPECT_EQ(edit.GetText(), taken) << typed;
        PressKey(VK_TAB);
        EXPECT_EQ(edit.GetText(), kept) << typed;
    }
}

TEST_F(PrintPage, ShowsWhatIsStoredAndAsksAtACompanySwitch) {
    Store("0");
    auto& page = OpenPage();
    EXPECT_TRUE(page.rbPrintSaleReport->GetChecked());
    // A stored fraction is shown as it is, although the field takes no point from the keyboard.
    EXPECT_EQ(page.edtLeftRightOffset->GetText(), "-2.5");
    EXPECT_FALSE(page.IsModified());
    page.cbbPrinterList->SetItemIndex(1);
    SwitchCompany(1);
    EXPECT_THAT(host.TakeCalls(), testing::IsSupersetOf({kLeaveQuestion, "SetValue(PrinterIndex, 1)"}));
    // The switch saves index 1 before the page loads again, so the page comes back with 1 and not
    // with the 0 stored at first.
    EXPECT_EQ(page.cbbPrinterList->GetItemIndex(), 1);
}

TEST_F(PrintPage, IsUnchangedAfterNo) {
    auto& page = OpenPage();
    Retype(*page.edtUpDownOffset, "5");
    host.Answer("ShowQuestion", kAnswerNo);
    ClickTab(view->lbQyxx);
    // Nothing follows the question: no storage is looked up and no value is set.
    EXPECT_CALLS(kLeaveQuestion);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(PrintPage, CountsAStoredPrinterThatIsGoneAsAChangeAndStoresNone) {
    Store("7");
    // The fixture has printers 0 and 1, so a stored 7 selects nothing. The resulting -1 differs
    // from what is stored, so the page asks on leaving without any edit by the user, and then
    // stores -1.
    EXPECT_EQ(OpenPage().cbbPrinterList->GetItemIndex(), -1);
    ClickTab(view->lbQyxx);
    EXPECT_THAT(host.TakeCalls(), testing::IsSupersetOf({kLeaveQuestion, "SetValue(PrinterIndex, -1)"}));
    EXPECT_EQ(host.PrintInfoSet->at("PrinterIndex"), "-1");
}

TEST_F(PrintPage, WithoutPrintersCannotSaveButCanBeLeft) {
    // The replaced ListPrinters reads this member at each call, so it must be emptied before the
    // page opens.
    printers = {};
    auto& page = OpenPage();
    Click(*page.btnSave);
    ClickTab(view->lbQyxx);
    EXPECT_CALLS("ShowMessageByCode(5)");
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));
    // Where no printer can be chosen, a stored one is no difference either.
    Store("0");
    page.Load();
    EXPECT_FALSE(page.IsModified());
}

TEST_F(PrintPage, PreviewsAtEachShowAndInALargeWindow) {
    auto& page = OpenPage();
    EXPECT_TRUE(ShowsPreview(*page.pnlListModule));
    ClickTab(view->lbQyxx);
    ClickTab(view->lbQdSet);
    EXPECT_TRUE(ShowsPreview(*page.pnlListModule));

    // Armed before the click, because the click does not return until the modal window has closed.
    const WhenModal look{[](TForm& window) {
        EXPECT_TRUE(ShowsPreview(window));
        PressKey(VK_ESCAPE);
        EXPECT_EQ(window.ModalResult, mrCancel);
    }};
    Click(*page.btnShowFullScreen);
    EXPECT_TRUE(ShowsPreview(*page.pnlListModule));
    EXPECT_CALLS();
}

TEST_F(PrintPage, ReportsAMissingTemplate) {
    OpenPage();
    ClickTab(view->lbQyxx);
    // The page was shown once with a valid root. The message therefore proves that the template is
    // looked for again at each show.
    host.AppRootPath = "C:\\nowhere\\";
    ClickTab(view->lbQdSet);
    EXPECT_CALLS("ShowInfo(报表模板不存在：C:\\nowhere\\Res\\Report\\销货清单模板.fr3)");
}

TEST_F(PrintPage, ReportsAHostThatCannotTellTheLargeWindowWhereTheTemplateIs) {
    auto& page = OpenPage();
    host.TakeCalls();
    // The sample's company, the library's folder, then the template's.
    host.FailAfter(2, fkPlain);
    bool shown = false;
    const WhenModal look{[&shown](TForm&) { shown = true; }};
    Click(*page.btnShowFullScreen);
    // The window still opens when the host fails. The error is reported once, and the page's own
    // preview is visible afterwards.
    EXPECT_TRUE(shown);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(kPlainFailure));
    EXPECT_TRUE(ShowsPreview(*page.pnlListModule));
}

TEST_F(PrintPage, WorksWithoutTheReportLibrary) {
    host.AppRootPath = ScratchFile("");
    // The stored settings supply both offsets, so the save at the end can succeed without a
    // preview.
    Store("0");
    auto& page = OpenPage();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unable to Load DLL"));
    const WhenModal look{[](TForm& window) { EXPECT_FALSE(ShowsPreview(window)); }};
    Click(*page.btnShowFullScreen);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unable to Load DLL"));
    Click(*page.btnSave);
    EXPECT_EQ(host.TakeCalls().back(), "ShowMessageByCode(1)");
}

TEST_F(PrintPage, HasASampleThatAddsUpAndNamesTheCompanyAndTheDay) {
    // Fixes the day, which makes the expected KPRQ text independent of when the test runs.
    const ScopedValue clock{Clock, [] { return EncodeDate(2024, 3, 9); }};
    host.Nsrmc = "甲&乙<公司>";
    TClientDataSet table = BuildSampleListDataSet();
    FillSampleListRows(table);
    // Goes through XML and back, so the &, < and > in the company's name must survive escaping.
    const auto sample = TClientDataSet::FromXMLData(table.XMLData());
    ASSERT_EQ(sample.RecordCount(), 31);
    EXPECT_EQ(sample.AsString(30, "HWMC"), "货物-30");
    EXPECT_EQ(sample.AsString(30, "GHDWMC"), host.Nsrmc);
    EXPECT_EQ(sample.AsString(30, "KPRQ"), "2024年03月09日");
    // The rows are numbered 0 to 30, so the total in HJSE has to be 31 times the SE of one row.
    EXPECT_DOUBLE_EQ(sample.AsFloat(0, "HJSE"), 31 * sample.AsFloat(0, "SE"));
}

}  // namespace
}  // namespace kv
