/*
 * Exercises the dialog that adds and changes goods, first for the ordinary application type 01 and
 * then for 05, where the invoicing software has codes of its own. A save runs the checks first,
 * then opens the progress window, under type 05 may request a code, and hands the record to
 * SaveSPXXToDB. The tests read that record from the log, where fields without a value are left
 * out. Lists, mode and stored goods must be set before the dialog opens.
 */
#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"

#include <algorithm>

#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/support/ViewTest.h"

namespace kv {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

constexpr char kSaving[] = "正在保存商品信息...";
// A classification code has 19 digits. A code of the invoicing software has 21: here the same 19
// digits followed by 01.
constexpr char kCode19[] = "1090112010000000000";
constexpr char kCode21[] = "109011201000000000001";

/// What the calls of a save handed to the business layer to store.
String SaveCall(const TStringDynArray& calls) {
    // ADD_FAILURE marks the test as failed without leaving it, so a caller goes on with an empty
    // text.
    for (const String& call : calls)
        if (call.starts_with("SaveSPXXToDB(")) return call;
    ADD_FAILURE() << "nothing saved";
    return {};
}

class EditGoods : public ViewTest<TFrm_EditGoodsInfo> {
protected:
    EditGoods() {
        // The blanks around the first name are trimmed by the dialog, which offers it as 免税.
        preferences.Assign(TStringDynArray{" 免税 ", "简易征收"});
        // Each entry is a name and the flag that is stored for it. The first has no flag, so goods
        // with that type are saved without YHSLVBZ.
        exemptions.Assign(TStringDynArray{"非零税率=", "免税=1", "不征税=2", "普通零税率=3"});
        Prepare("01");
        host.Answer("GenerateGoodsCode", "000123");
    }

    /// What the goods management view hands the dialog before it shows it.
    void Prepare(const char* appType) {
        // The dialog receives pointers, so a test that changes a list before opening, such as one
        // that clears exemptions, changes what the dialog offers.
        view->PreferenceNames = &preferences;
        view->ExemptionKinds = &exemptions;
        view->AppType = appType;
    }

    /// A dialog of its own, for each case of a table.
    void Reopen(const char* appType = "01") {
        view = Make<TFrm_EditGoodsInfo>();
        // A dialog made by hand has no business objects until they are injected.
        host.Inject(*view);
        Prepare(appType);
    }

    /// A stored goods, to be changed.
    void Modify(double rate = 0.13, const char* zeroRateFlag = "", const char* externalCode = "") {
        // The mode and the record are read when the dialog opens, so this has to be called before
        // Open.
        view->EditMode = omModify;
        IQN_JCXX_SPXX& goods = *view->Goods;
        goods.SetSPBM("0007");
        goods.SetSPMC("绿茶");
        goods.SetGGXH("500ml");
        goods.SetJLDW("瓶");
        goods.SetDJ(3.5);
        goods.SetSLV(rate);
        goods.SetHSJBZ(1);
        goods.SetBZ("常备");
        goods.SetSSFLBM(kCode19);
        goods.SetSSFLMC("茶饮料");
        goods.SetXSYHZC("Y");
        // The chosen preference is one of the two that the answer below offers for the
        // classification.
        goods.SetYHZCDM("简易征收");
        goods.SetYHSLVBZ(zeroRateFlag);
        goods.SetBWSPFLBM(externalCode);
        host.Answer("GetDiscountKindsBySSFLBM", "免税、简易征收");
    }

    /// Opens a new goods with a name, and takes the calls of the opening.
    void OpenNew(StringView name = "绿茶") {
        Open();
        Retype(*view->edtSPMC, name);
        // Opening a new goods requests a code for it, which would otherwise stand first in the
        // next expectation.
        host.TakeCalls();
    }

    /// The calls of a click on 保存 from the start of the progress window on.
    TStringDynArray SaveCalls() {
        // The calls of the checks before the progress window are cut off. When a check stops the
        // save, the window is not found and the result is empty.
        host.TakeCalls();
        Click(*view->btnSave);
        TStringDynArray calls = host.TakeCalls();
        const auto start = std::ranges::find(calls, "Progress.Show()");
        return {start, calls.end()};
    }

    /// What a successful save hands to the business layer.
    String SavedGoods() { return SaveCall(SaveCalls()); }

    void ChooseRate(const char* text) {
        const int index = view->cbbTaxRate->Items().IndexOf(text);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_GE(index, 0) << text;
        view->cbbTaxRate->SetFocus();
        // Home goes to the first entry, so the number of steps down equals the index, wherever the
        // choice stood before.
        PressKey(VK_HOME);
        for (int i = 0; i < index; ++i) PressKey(VK_DOWN);
    }

    /// Answers the picker with one classification, chosen by the user.
    [[nodiscard]] WhenModal Picking(std::vector<TFieldValue> taxClass) {
        // The values follow the order of the columns: code, name, SM, rate, XSYHBZ, GJZ, the
        // preferences as one text, and the flag of a zero rate.
        host.Answer(
            "GetTaxClassDataSetByGoodsName",
            Ref<IDataSet>{MakeDataSet({"SPBM", "SPMC", "SM", "ZZSSL", "XSYHBZ", "GJZ", "YHSM", "YHSLVBZ"},
                                      {std::move(taxClass)})});
        // The result has to stay alive while the picker is open. Callers therefore keep it in a
        // variable, in a block that ends after the click.
        return WhenModal{
            [](TForm& form) { Click(*dynamic_cast<TFrm_SelectGoodsTaxClass&>(form).btnConfirm); }};
    }

    TStringList preferences;
    TStringList exemptions;
};

TEST_F(EditGoods, AddsByKeyboardAlone) {
    Open();
    EXPECT_CALLS("GenerateGoodsCode()");
    EXPECT_EQ(view->edtSPBM->GetText(), "000123");
    EXPECT_FALSE(view->cbbMSLX->GetVisible());
    EXPECT_THAT(view->cbbYHLX->Items().ToArray(), ElementsAre("免税", "简易征收"));
    // One Tab leads from the code, which is filled in already, to the name. From there Enter moves
    // on as Tab does.
    view->edtSPBM->SetFocus();
    PressKey(VK_TAB);
    for (const char* text : {" 绿茶 ", "500ml", "瓶", "3.50"}) {
        TypeText(text);
        PressKey(VK_RETURN);
    }
    PressKey(VK_SPACE);  // 含税价标志
    PressKey(VK_TAB);
    TypeText("常备");
    PressKey(VK_TAB);
    EXPECT_TRUE(view->edtSSFLBM->Focused());
    PressKey(VK_TAB);
    EXPECT_TRUE(view->btnHelp->Focused());
    PressKey(VK_TAB);
    EXPECT_TRUE(view->chkXSYHZC->Focused());
    // No preference is checked, so the disabled list of preferences is passed over and the next
    // stop is the rate.
    PressKey(VK_TAB);
    PressKey(VK_DOWN);  // 13%
    PressKey(VK_TAB);
    EXPECT_TRUE(view->btnSave->Focused());
    PressKey(VK_RETURN);
    // The name is trimmed and the price 3.50 becomes 3.5. No classification was picked, so none is
    // tested or stored. The last argument is 0 for a new goods and 1 for a changed one.
    EXPECT_CALLS(
        "CheckIsExistsGoods(000123)", "Progress.Show()", "Progress.SetText(正在保存商品信息...)",
        "SaveSPXXToDB({Nsrsbh=91110000000000001A, SPBM=000123, SPMC=绿茶, GGXH=500ml, JLDW=瓶, DJ=3.5, "
        "SLV=0.13, HSJBZ=1, BZ=常备, XSYHZC=N}, 0)",
        "ShowInfo(保存成功)", "Progress.Close()");
    EXPECT_EQ(view->ModalResult, mrOk);
}

TEST_F(EditGoods, ChecksTheInputInOrder) {
    const struct {
        std::function<void(TFrm_EditGoodsInfo&)> Spoil;
        const char* Message;
        std::function<TWinControl*(TFrm_EditGoodsInfo&)> Field;
    } cases[] = {
        {[](auto& v) { v.edtSPBM->SetText(" "); }, "ShowInfo(商品编码不能为空，请输入。)",
         [](auto& v) { return v.edtSPBM; }},
        {[](auto& v) { v.edtSPMC->SetText(" "); }, "ShowInfo(商品名称不能为空，请输入。)",
         [](auto& v) { return v.edtSPMC; }},
        {[](auto& v) { v.cbbTaxRate->SetItemIndex(-1); }, "ShowInfo(商品税率不能为空，请输入。)",
         [](auto& v) { return v.cbbTaxRate; }},
        {[](auto& v) { v.edtDJ->SetText("abc"); }, "ShowInfo(单价必须是数字，请重新输入。)",
         [](auto& v) { return v.edtDJ; }},
        {[](auto& v) { v.edtDJ->SetText("1e999"); }, "ShowInfo(单价必须是数字，请重新输入。)",
         [](auto& v) { return v.edtDJ; }},
    };
    OpenNew();
    // In pass 0 code, name, rate and price are all wrong, and only the message about the code may
    // appear. In pass 2 code and name are right again, so the rate is the first fault found.
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        SCOPED_TRACE(number);
        const auto& [unused, message, field] = cases[number];
        // The boxes are set right before each pass, since the pass before has spoiled them.
        view->edtSPBM->SetText("000123");
        view->edtSPMC->SetText("绿茶");
        view->cbbTaxRate->SetItemIndex(1);
        // An empty price is allowed, so it does not count as a fault. The text 1e999 is refused
        // because it lies beyond the range of a double.
        view->edtDJ->SetText("");
        // This fault and every one that is checked after it.
        for (std::size_t later = number; later < std::size(cases); ++later) cases[later].Spoil(*view);
        // The focus is moved away first, so that finding it in the field proves that the dialog
        // put it there.
        view->btnClose->SetFocus();
        Click(*view->btnSave);
        EXPECT_CALLS(message);
        EXPECT_TRUE(field(*view)->Focused());
        EXPECT_EQ(view->ModalResult, mrNone);
    }
}

TEST_F(EditGoods, SavesAnEmptyPriceAsNothing) {
    OpenNew();
    // Blanks count as empty, and both are stored as the number 0.
    for (const char* price : {"", "  "}) {
        view->edtDJ->SetText(price);
        EXPECT_THAT(SavedGoods(), testing::HasSubstr("DJ=0,"));
    }
}

TEST_F(EditGoods, RefusesACodeThatExistsOnlyWhenAdding) {
    OpenNew();
    host.Answer("CheckIsExistsGoods", true);
    Click(*view->btnSave);
    EXPECT_CALLS("CheckIsExistsGoods(000123)", "ShowWarning(商品编码已存在，请重新输入。)");
    EXPECT_TRUE(view->edtSPBM->Focused());
    EXPECT_EQ(view->ModalResult, mrNone);

    // The code still counts as existing, but a goods being changed would find its own code, so the
    // test is left out.
    view->EditMode = omModify;
    Click(*view->btnSave);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("Progress.Show()", _, StartsWith("SaveSPXXToDB("), _, _));
}

TEST_F(EditGoods, TestsTheClassificationBeforeSaving) {
    const struct {
        bool Valid, Unsynchronised;
        int Answer;
        bool Asked, Saved;
        const char* Success;
    } cases[] = {
        {true, false, kAnswerYes, false, true, "ShowInfo(保存成功)"},
        {false, true, kAnswerYes, false, true,
         "ShowInfo(保存成功，税收分类编码未同步，请进入“基础设置—税收分类编码”，点击【更新】按钮，手工同步税收分类编码。)"},
        {false, false, kAnswerYes, true, true, "ShowInfo(保存成功)"},
        {false, false, kAnswerNo, true, false, ""},
    };
    Modify();
    Open();
    // A classification that is not valid has two meanings. When the table of codes is empty, the
    // goods is saved and the message adds a hint to synchronise. Otherwise the code has expired
    // and the user is asked, and only the answer no stops the save.
    for (int number = 0; const auto& [valid, unsynchronised, answer, asked, saved, success] : cases) {
        SCOPED_TRACE(number++);
        host.TakeCalls();
        view->ModalResult = mrNone;
        host.Answer("CheckTaxClassIsEnable", valid);
        // Sets what the call hands back through its second parameter, which the log shows with the
        // value it had before the call.
        host.Answer("CheckTaxClassIsEnable.isEmpty", unsynchronised);
        host.Answer("ShowQuestion", answer);
        Click(*view->btnSave);
        TStringDynArray calls = host.TakeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], String{"CheckTaxClassIsEnable(1090112010000000000, False)"});
        // The length is tested first because a save that ends after the first call has no second
        // entry.
        EXPECT_EQ(calls.size() > 1 && calls[1] == "ShowQuestion(对应税收分类已过期，是否保存？)", asked);
        // In the refused case the expected text is empty, which matches no call, so the count is 0
        // as required.
        EXPECT_EQ(std::ranges::count(calls, String{success}), saved ? 1 : 0);
        EXPECT_EQ(view->ModalResult, saved ? mrOk : mrNone);
    }
}

TEST_F(EditGoods, ShowsAStoredGoods) {
    Modify();
    Open();
    EXPECT_CALLS("GetDiscountKindsBySSFLBM(1090112010000000000)");
    // The code identifies a stored goods and must not be changed.
    EXPECT_FALSE(view->edtSPBM->GetEnabled());
    const TStringDynArray shown{view->edtSPBM->GetText(),    view->edtSPMC->GetText(),
                                view->edtGGXH->GetText(),    view->edtJLDW->GetText(),
                                view->edtDJ->GetText(),      view->mmoBZ->GetText(),
                                view->edtSSFLBM->GetText(),  view->edtSSFLMC->GetText(),
                                view->cbbTaxRate->GetText(), view->cbbYHLX->GetText()};
    EXPECT_THAT(shown, ElementsAre("0007", "绿茶", "500ml", "瓶", "3.5", "常备", kCode19, "茶饮料", "13%",
                                   "简易征收"));
    EXPECT_TRUE(view->chkHSJBZ->GetChecked());
    EXPECT_TRUE(view->chkXSYHZC->GetChecked());
    EXPECT_TRUE(view->cbbYHLX->GetEnabled());
    EXPECT_THAT(view->cbbYHLX->Items().ToArray(), ElementsAre("免税", "简易征收"));
    EXPECT_FALSE(view->edtSPMC->GetReadOnly());
    EXPECT_FALSE(view->cbbMSLX->GetVisible());

    // The final 1 marks a change. The flag of a zero rate was empty, so the record has no YHSLVBZ.
    EXPECT_EQ(SavedGoods(),
              "SaveSPXXToDB({Nsrsbh=91110000000000001A, SPBM=0007, SPMC=绿茶, GGXH=500ml, JLDW=瓶, "
              "DJ=3.5, SLV=0.13, HSJBZ=1, BZ=常备, SSFLBM=1090112010000000000, SSFLMC=茶饮料, "
              "XSYHZC=Y, YHZCDM=简易征收}, 1)");
}

TEST_F(EditGoods, ShowsTheRateOfAStoredGoods) {
    const struct {
        double Rate;
        const char* Flag;
        const char* Shown;
    } cases[] = {{0.09, "", "9%"},     {0.015, "", "1.5%"},  {0.0, "", "零税率"}, {0.0, "1", "免税"},
                 {0.0, "2", "不征税"}, {0.0, "3", "零税率"}, {0.07, "", ""}};
    // At rate 0 the flag decides: 1 shows 免税, 2 shows 不征税, and 3 or none shows 零税率. A rate that is
    // not in the list, such as 0.07, leaves the box empty. The rate 0.015 is the one here that
    // locks it.
    for (const auto& [rate, flag, shown] : cases) {
        SCOPED_TRACE(shown);
        // The record is read when a dialog opens, so each rate needs a dialog of its own.
        Reopen();
        Modify(rate, flag);
        Open();
        EXPECT_EQ(view->cbbTaxRate->GetText(), shown);
        EXPECT_EQ(view->cbbTaxRate->GetEnabled(), rate != 0.015);
    }
}

TEST_F(EditGoods, SavesWhatAZeroRateMeans) {
    const struct {
        const char* Rate;
        const char* Saved;
    } cases[] = {{"零税率", "SLV=0, HSJBZ=0, XSYHZC=N}"},
                 {"免税", "SLV=0, HSJBZ=0, XSYHZC=N, YHSLVBZ=1}"},
                 {"不征税", "SLV=0, HSJBZ=0, XSYHZC=N, YHSLVBZ=2}"},
                 {"3%", "SLV=0.03, HSJBZ=0, XSYHZC=N}"}};
    OpenNew();
    for (const auto& [rate, saved] : cases) {
        SCOPED_TRACE(rate);
        ChooseRate(rate);
        // The closing brace in the expected text matters. It shows that no YHSLVBZ follows where
        // none is listed.
        EXPECT_THAT(SavedGoods(), testing::HasSubstr(saved));
        // And the record opens with the same choice.
        Owned<TFrm_EditGoodsInfo> again = Make<TFrm_EditGoodsInfo>();
        host.Inject(*again);
        again->EditMode = omModify;
        // Rate and flag together carry the choice: 免税 and 零税率 are both saved with SLV=0 and differ
        // only in the flag.
        again->Goods->SetSLV(view->Goods->GetSLV());
        again->Goods->SetYHSLVBZ(view->Goods->GetYHSLVBZ());
        ShowAndWait(*again);
        Pump();
        EXPECT_EQ(again->cbbTaxRate->GetText(), rate);
        // The second dialog has taken the focus, and the next rate is chosen by keyboard in the
        // first one. The calls that opening it made are dropped as well.
        view->SetFocus();
        host.TakeCalls();
    }
}

TEST_F(EditGoods, ShowsBusinessErrorsAndStaysOpen) {
    host.Fail("GenerateGoodsCode");
    Open();
    EXPECT_CALLS("GenerateGoodsCode()", "ShowException(业务错误)");
    // Without a generated code the box stays empty, and the dialog can still be used with a code
    // typed by hand.
    EXPECT_EQ(view->edtSPBM->GetText(), "");

    Retype(*view->edtSPBM, "0009");
    Retype(*view->edtSPMC, "红茶");
    host.Fail("SaveSPXXToDB");
    Click(*view->btnSave);
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("CheckIsExistsGoods(0009)", "Progress.Show()", _, StartsWith("SaveSPXXToDB("),
                            "Progress.Close()", "ShowException(业务错误)"));
    // The error from storing is shown by the dialog itself, after the progress window has closed.
    EXPECT_FALSE(host.ProgressIsOpen());
    EXPECT_EQ(view->ModalResult, mrNone);

    // The checks before the progress window leave their errors to the application.
    host.Fail("CheckIsExistsGoods");
    // The log ends with the failed call: no message from the dialog and no progress window.
    Click(*view->btnSave);
    EXPECT_CALLS("CheckIsExistsGoods(0009)");
    EXPECT_THAT(TakeErrors(), ElementsAre(kBusinessFailure));
    EXPECT_EQ(view->ModalResult, mrNone);

    // With a classification filled in, a second check follows the one for the code, and its
    // failure is handled in the same way.
    view->edtSSFLBM->SetText(kCode19);
    host.Fail("CheckTaxClassIsEnable");
    Click(*view->btnSave);
    EXPECT_CALLS("CheckIsExistsGoods(0009)", "CheckTaxClassIsEnable(1090112010000000000, False)");
    EXPECT_THAT(TakeErrors(), ElementsAre(kBusinessFailure));
    EXPECT_EQ(view->ModalResult, mrNone);
}

TEST_F(EditGoods, GoesOnWhenThePreferencesOfAStoredGoodsFail) {
    Modify();
    host.Fail("GetDiscountKindsBySSFLBM");
    Open();
    EXPECT_CALLS("GetDiscountKindsBySSFLBM(1090112010000000000)", "ShowException(业务错误)");
    // The preferences for the classification could not be fetched, so the general names take their
    // place and the stored preference can still be selected.
    EXPECT_THAT(view->cbbYHLX->Items().ToArray(), ElementsAre("免税", "简易征收"));
    EXPECT_EQ(view->cbbYHLX->GetText(), "简易征收");
    EXPECT_EQ(view->cbbTaxRate->GetText(), "13%");
}

TEST_F(EditGoods, TakesAPickedClassification) {
    OpenNew(" 绿茶 ");
    {
        // The preferences come as one text, divided by 、 or a blank. Quotation marks keep the
        // blank within 简易 征收, which gives three entries.
        const WhenModal picked =
            Picking({kCode19, "茶饮料", "", 0.13, "Y", "茶", "免税、\"简易 征收\" 先征后退", ""});
        Click(*view->btnHelp);
    }
    EXPECT_CALLS("GetTaxClassDataSetByGoodsName(绿茶)");
    EXPECT_EQ(view->edtSSFLBM->GetText(), kCode19);
    EXPECT_EQ(view->edtSSFLMC->GetText(), "茶饮料");
    EXPECT_THAT(view->cbbYHLX->Items().ToArray(), ElementsAre("免税", "简易 征收", "先征后退"));
    // The first preference is selected without being asked for, since the classification has one.
    EXPECT_EQ(view->cbbYHLX->GetText(), "免税");
    EXPECT_TRUE(view->cbbYHLX->GetEnabled());
    EXPECT_TRUE(view->chkXSYHZC->GetChecked());
    EXPECT_EQ(view->cbbTaxRate->GetText(), "13%");

    {
        // This classification has no preference. Its flag 1 has no effect under application type
        // 01: the box shows 零税率, and the record is saved without YHSLVBZ.
        const WhenModal picked = Picking({"3070201020000000000", "医疗服务", "", 0.0, "N", "", "", "1"});
        Click(*view->btnHelp);
    }
    EXPECT_EQ(view->cbbTaxRate->GetText(), "零税率");
    EXPECT_FALSE(view->chkXSYHZC->GetChecked());
    EXPECT_FALSE(view->cbbYHLX->GetEnabled());
    EXPECT_EQ(view->cbbYHLX->GetText(), "");
    // The three old entries remain in the list, but nothing is selected and the box is disabled,
    // so none of them is saved.
    EXPECT_EQ(view->cbbYHLX->GetCount(), 3);
    EXPECT_THAT(SavedGoods(),
                testing::HasSubstr("SLV=0, HSJBZ=0, SSFLBM=3070201020000000000, SSFLMC=医疗服务, "
                                   "XSYHZC=N}"));
}

TEST_F(EditGoods, FixesTheRateOfTheReducedLevy) {
    OpenNew();
    {
        // A rate of 0.015 is selected and locked, so the user cannot change it by hand.
        const WhenModal picked =
            Picking({kCode19, "旧货", "", 0.015, "Y", "", "按5%简易征收减按1.5%计征", ""});
        Click(*view->btnHelp);
    }
    EXPECT_EQ(view->cbbTaxRate->GetText(), "1.5%");
    EXPECT_FALSE(view->cbbTaxRate->GetEnabled());
    {
        // The next classification must unlock the box again, or its rate could not be changed any
        // more.
        const WhenModal picked = Picking({kCode19, "茶饮料", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    EXPECT_TRUE(view->cbbTaxRate->GetEnabled());
    EXPECT_EQ(view->cbbTaxRate->GetText(), "13%");
}

TEST_F(EditGoods, KeepsEverythingWhenThePickerIsCancelled) {
    Modify();
    Open();
    // Drops the calls made by opening, such as the fetching of preferences.
    host.TakeCalls();
    {
        const WhenModal cancelled{[](TForm&) { PressKey(VK_ESCAPE); }};
        Click(*view->btnHelp);
    }
    EXPECT_EQ(view->edtSSFLBM->GetText(), kCode19);
    EXPECT_EQ(view->cbbYHLX->GetText(), "简易征收");
    EXPECT_EQ(view->cbbTaxRate->GetText(), "13%");
}

TEST_F(EditGoods, IsCancelledByButtonPictureAndEsc) {
    const std::function<void()> ways[] = {[this] { Click(*view->btnClose); },
                                          [this] { Click(*view->picbtnClose); }, [] { PressKey(VK_ESCAPE); }};
    OpenNew();
    for (const auto& cancel : ways) {
        // Without the reset a way that does nothing would pass on the result of the one before.
        view->ModalResult = mrNone;
        view->edtSPMC->SetFocus();
        cancel();
        EXPECT_EQ(view->ModalResult, mrCancel);
    }
    EXPECT_CALLS();
}

// Runs the same dialog under application type 05, where a classification can lead to a further
// code from the invoicing software. That code belongs to the classification it was made for. The
// tests pick, fail and save in turn to see which code ends up in the record.
class EditBaiWangGoods : public EditGoods {
protected:
    // The base has already prepared type 01. The dialog is not open yet, so the change is in time.
    EditBaiWangGoods() { view->AppType = "05"; }

    /// A save: the classification picked before it, if any, and the code that 百旺开票软件 makes when it is
    /// asked, or none when it refuses.
    struct SaveStep {
        // Null saves again with the classification as it stands.
        const char* Picked;
        // Null makes the software refuse.
        const char* Made;
    };

    /// Opens a new dialog on a goods stored under `kCode19` with this code of the software's own, or on a new
    /// goods, and saves it after each step. Every save but the last fails in the database. Gives the calls
    /// of the last save.
    TStringDynArray SaveInTurn(const char* stored, const std::vector<SaveStep>& steps) {
        // Null for stored means a new goods, while an empty text means a stored goods that has no
        // such code.
        Reopen("05");
        if (stored) {
            Modify(0.13, "", stored);
            Open();
        } else {
            OpenNew();
        }
        TStringDynArray calls;
        // The same dialog goes through all steps, so what it remembers after a failed save is what
        // the next save starts from.
        for (std::size_t number = 0; const auto& [picked, made] : steps) {
            SCOPED_TRACE(testing::Message() << "save " << ++number);
            if (picked) {
                const WhenModal chosen = Picking({picked, "茶饮料", "", 0.13, "N", "", "", ""});
                Click(*view->btnHelp);
            }
            host.Answer("AddBWCustomSSFLBM", made != nullptr);
            // After a refusal the code of an earlier step is still set as the answer. The result
            // false must keep the dialog from using it.
            if (made) host.Answer("AddBWCustomSSFLBM.code", made);
            const bool last = number == steps.size();
            // A failure lasts for one call, so it is set again for each save before the last.
            if (!last) host.Fail("SaveSPXXToDB");
            calls = SaveCalls();
            // Confirms that the step ended as planned, since a save stopped earlier would make the
            // final calls meaningless.
            EXPECT_THAT(calls, testing::Contains(last ? "ShowInfo(保存成功)" : "ShowException(业务错误)"));
            EXPECT_THAT(calls, Not(testing::Contains(testing::HasSubstr(kRefusedCode))));
        }
        return calls;
    }
};

// Codes made for this classification begin with its 19 digits: kMadeBlackTea ends in 01 and
// kMadeBlackTeaAgain in 02.
constexpr char kBlackTea[] = "1090112020000000000";
constexpr char kHerbTea[] = "1090112030000000000";
/// Codes that 百旺开票软件 makes for the goods in the course of a test.
constexpr char kMadeTea[] = "109011201000000000002";
constexpr char kMadeBlackTea[] = "109011202000000000001";
constexpr char kMadeBlackTeaAgain[] = "109011202000000000002";
/// A code of the software's own that is not the goods'.
constexpr char kOtherOwnCode[] = "109011202000000000003";

bool AsksForACode(const TStringDynArray& calls) {
    return std::ranges::any_of(calls,
                               [](const String& call) { return call.starts_with("AddBWCustomSSFLBM("); });
}

/// The code of 百旺开票软件's own that the calls saved the goods with; empty when none.
String SavedCode(const TStringDynArray& calls) {
    // This is the last field of the record, so its value ends at the closing brace. From
    // "BWSPFLBM=109011201000000000001}, 0)" the 21 digits remain.
    constexpr StringView kField = "BWSPFLBM=";
    const String call = SaveCall(calls);
    const auto start = call.find(kField);
    if (start == String::npos) return {};
    return call.substr(start + kField.size(), call.find('}', start) - start - kField.size());
}

TEST_F(EditBaiWangGoods, OffersTheExemptionTypesByRate) {
    OpenNew();
    EXPECT_TRUE(view->lblMSLX->GetVisible());
    EXPECT_TRUE(view->cbbMSLX->GetVisible());
    EXPECT_THAT(view->cbbMSLX->Items().ToArray(), ElementsAre("非零税率", "免税", "不征税", "普通零税率"));
    EXPECT_EQ(view->cbbMSLX->GetText(), "非零税率");
    EXPECT_FALSE(view->edtSPMC->GetReadOnly());
    for (const auto& [rate, exemption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"5%", "普通零税率"}, {"6%", "非零税率"}, {"免税", "普通零税率"}, {"16%", "非零税率"}}) {
        // The exemption type follows the rate: 5% and 免税 give 普通零税率, while 6% and 16% give 非零税率.
        // The order of the cases makes it change each time.
        ChooseRate(rate);
        EXPECT_EQ(view->cbbMSLX->GetText(), exemption) << rate;
    }
    view->cbbMSLX->SetFocus();
    // Two steps down from 非零税率 lead to 不征税, whose flag is 2. The choice made by hand is saved
    // although the rate is 16%.
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_THAT(SavedGoods(), testing::HasSubstr("SLV=0.16, HSJBZ=0, XSYHZC=N, YHSLVBZ=2}"));
}

TEST_F(EditBaiWangGoods, RequestsItsOwnCodeForANewClassification) {
    OpenNew();
    {
        // The flag 3 of the classification selects 普通零税率, and it goes both into the request for a
        // code and into the record.
        const WhenModal picked = Picking({kCode19, "茶饮料", "", 0.13, "Y", "", "简易征收", "3"});
        Click(*view->btnHelp);
    }
    EXPECT_CALLS("GetTaxClassDataSetByGoodsName(绿茶)", "GetBWSSFLBMUseMode()");
    EXPECT_EQ(view->cbbMSLX->GetText(), "普通零税率");
    Retype(*view->edtGGXH, "250ml");
    Retype(*view->edtJLDW, "瓶");
    Retype(*view->edtDJ, "2");
    host.Answer("AddBWCustomSSFLBM", true);
    host.Answer("AddBWCustomSSFLBM.code", kCode21);
    EXPECT_THAT(
        SaveCalls(),
        ElementsAre("Progress.Show()", "Progress.SetText(正在保存商品信息...)",
                    "AddBWCustomSSFLBM(1090112010000000000, 绿茶, , , 250ml, 瓶, 2, 1, 简易征收, 0.13, 3, 0)",
                    "SaveSPXXToDB({Nsrsbh=91110000000000001A, SPBM=000123, SPMC=绿茶, GGXH=250ml, JLDW=瓶, "
                    "DJ=2, SLV=0.13, "
                    "HSJBZ=0, SSFLBM=1090112010000000000, SSFLMC=茶饮料, XSYHZC=Y, YHZCDM=简易征收, "
                    "YHSLVBZ=3, BWSPFLBM=109011201000000000001}, 0)",
                    "ShowInfo(保存成功)", "Progress.Close()"));
}

TEST_F(EditBaiWangGoods, KeepsTheCodeMadeForItWhenASecondIsRefused) {
    OpenNew();
    {
        const WhenModal picked = Picking({kCode19, "茶饮料", "", 0.13, "Y", "", "简易征收", "3"});
        Click(*view->btnHelp);
    }
    host.Answer("AddBWCustomSSFLBM", true);
    host.Answer("AddBWCustomSSFLBM.code", kCode21);
    // The software has made a code, but the goods was not stored. The code must not be lost with
    // the failed save.
    host.Fail("SaveSPXXToDB");
    EXPECT_THAT(SaveCalls(), ElementsAre(_, _, StartsWith("AddBWCustomSSFLBM("), StartsWith("SaveSPXXToDB("),
                                         "Progress.Close()", "ShowException(业务错误)"));

    // Saved again, the goods asks once more, and a refusal leaves it the code made under its classification.
    host.Answer("AddBWCustomSSFLBM", false);
    EXPECT_THAT(SaveCalls(), ElementsAre(_, _, StartsWith("AddBWCustomSSFLBM("),
                                         testing::HasSubstr(String{"BWSPFLBM="} + kCode21 + "}, 0)"), _, _));
}

TEST_F(EditBaiWangGoods, KeepsTheCodeOfAnUnchangedClassification) {
    // The flag 0 matches no entry of the list. On opening it becomes empty, which selects 非零税率.
    Modify(0.13, "0", kCode21);
    Open();
    EXPECT_TRUE(view->edtSPMC->GetReadOnly());
    // The existing code stands for these values, so they are locked along with the name.
    for (TControl* field : std::initializer_list<TControl*>{view->chkXSYHZC, view->edtSSFLMC, view->cbbYHLX,
                                                            view->cbbMSLX, view->cbbTaxRate})
        EXPECT_FALSE(field->GetEnabled()) << field->GetName();
    EXPECT_EQ(view->Goods->GetYHSLVBZ(), "");
    EXPECT_EQ(view->cbbMSLX->GetText(), "非零税率");
    // Five calls and no request: the classification is the stored one, and its code is still
    // valid.
    EXPECT_THAT(SaveCalls(), ElementsAre("Progress.Show()", _, StartsWith("SaveSPXXToDB("), _, _));
    EXPECT_EQ(view->Goods->GetBWSPFLBM(), kCode21);

    // A classification picked anew needs a code of its own.
    {
        const WhenModal picked = Picking({"1090112020000000000", "红茶饮料", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    host.Answer("AddBWCustomSSFLBM", true);
    host.Answer("AddBWCustomSSFLBM.code", "109011202000000000001");
    // The request names the new classification, and its answer replaces kCode21 in the record.
    EXPECT_THAT(SaveCalls(), ElementsAre(_, _, StartsWith("AddBWCustomSSFLBM(1090112020000000000, 绿茶, "),
                                         testing::HasSubstr("BWSPFLBM=109011202000000000001}, 1)"), _, _));
}

TEST_F(EditBaiWangGoods, TakesBackItsOwnCodeWhenItsClassificationIsPickedAgainAfterAFailedSave) {
    Modify(0.13, "", kCode21);
    Open();
    {
        const WhenModal picked = Picking({"1090112020000000000", "红茶饮料", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    host.Answer("AddBWCustomSSFLBM", true);
    host.Answer("AddBWCustomSSFLBM.code", "109011202000000000001");
    // The failed save has already put the new code into the record, so kCode21 has to be
    // remembered elsewhere to be found again.
    host.Fail("SaveSPXXToDB");
    EXPECT_THAT(SaveCalls(), testing::Contains("ShowException(业务错误)"));

    {
        const WhenModal picked = Picking({kCode19, "茶饮料", "", 0.13, "Y", "", "简易征收", ""});
        Click(*view->btnHelp);
    }
    // The software would still answer a request with 109011202000000000001. Finding kCode21 shows
    // that the stored code was taken back.
    const String saved = SavedGoods();
    EXPECT_THAT(saved, testing::HasSubstr(String{"SSFLBM="} + kCode19));
    EXPECT_THAT(saved, testing::HasSubstr(String{"BWSPFLBM="} + kCode21 + "}"));
}

TEST_F(EditBaiWangGoods, KeepsTheCodeThatItWasStoredWithWhateverWasPickedBefore) {
    const std::vector<SaveStep> orders[] = {
        {{kBlackTea, nullptr}, {kCode19, nullptr}},
        {{kBlackTea, nullptr}, {kCode19, kMadeTea}},
        {{kBlackTea, kMadeBlackTea}, {kCode19, nullptr}},
        {{kBlackTea, kMadeBlackTea}, {kHerbTea, nullptr}, {kCode19, nullptr}},
        {{kOtherOwnCode, nullptr}, {kCode19, nullptr}},
        // Its own code picked as the classification.
        {{kBlackTea, kMadeBlackTea}, {kCode21, nullptr}},
    };
    for (int number = 0; const auto& steps : orders) {
        SCOPED_TRACE(number++);
        const TStringDynArray calls = SaveInTurn(kCode21, steps);
        // The calls are those of the last save. In the first five orders it has the stored
        // classification again, so no request may be made, even where the software would grant
        // one.
        EXPECT_FALSE(AsksForACode(calls));
        EXPECT_EQ(SavedCode(calls), kCode21);
    }
}

TEST_F(EditBaiWangGoods, IsSavedWithTheCodeMadeForItUnderItsClassificationOrNone) {
    const struct {
        const char* Stored;
        std::vector<SaveStep> Steps;
        // Whether the last save requests a code. Earlier saves are not counted.
        bool Asks;
        const char* Saved;
    } cases[] = {
        // A new goods.
        {nullptr, {{kCode19, kMadeTea}, {nullptr, nullptr}}, true, kMadeTea},
        {nullptr, {{kCode19, kMadeTea}, {kBlackTea, nullptr}, {kCode19, nullptr}}, true, kMadeTea},
        {nullptr, {{kCode19, kMadeTea}, {kBlackTea, kMadeBlackTea}, {kCode19, nullptr}}, true, kMadeTea},
        {nullptr, {{kCode19, kMadeTea}, {kBlackTea, nullptr}}, true, ""},
        {nullptr, {{kCode19, nullptr}, {nullptr, kMadeTea}}, true, kMadeTea},
        {nullptr, {{kCode19, nullptr}, {nullptr, nullptr}}, true, ""},
        // A stored goods with a code.
        {kCode21, {{kBlackTea, nullptr}}, true, ""},
        {kCode21,
         {{kBlackTea, kMadeBlackTea}, {kHerbTea, nullptr}, {kBlackTea, nullptr}},
         true,
         kMadeBlackTea},
        {kCode21,
         {{kBlackTea, kMadeBlackTea}, {nullptr, kMadeBlackTeaAgain}, {nullptr, nullptr}},
         true,
         kMadeBlackTeaAgain},
        {kCode21, {{kOtherOwnCode, nullptr}}, false, ""},
        // A stored goods without one.
        {"", {{nullptr, kMadeTea}, {kBlackTea, nullptr}, {kCode19, nullptr}}, false, kMadeTea},
        {"", {{kBlackTea, kMadeBlackTea}, {kCode19, nullptr}}, true, ""},
        {"", {{nullptr, nullptr}, {nullptr, kMadeTea}}, true, kMadeTea},
    };
    // A code follows its classification. A new goods that got kMadeTea and then moves to
    // kBlackTea, where it is refused, is saved with none, and after a return to kCode19 it has
    // kMadeTea again. A stored goods under its stored classification keeps such a code without
    // asking, while a new goods asks once more. A code of 21 digits picked as the classification
    // leads to no request.
    for (int number = 0; const auto& [stored, steps, asks, saved] : cases) {
        SCOPED_TRACE(number++);
        const TStringDynArray calls = SaveInTurn(stored, steps);
        EXPECT_EQ(AsksForACode(calls), asks);
        EXPECT_EQ(SavedCode(calls), saved);
    }
}

TEST_F(EditBaiWangGoods, KeepsNoCodeOfTheOldClassificationWhenNoNewOneIsMade) {
    Modify(0.13, "", kCode21);
    Open();
    {
        const WhenModal picked = Picking({"1090112020000000000", "红茶饮料", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    // The refusal must not bring kCode21 back, since that code belongs to the classification that
    // was replaced.
    host.Answer("AddBWCustomSSFLBM", false);
    const String saved = SavedGoods();
    EXPECT_THAT(saved, testing::HasSubstr("SSFLBM=1090112020000000000"));
    EXPECT_THAT(saved, Not(testing::HasSubstr("BWSPFLBM")));
}

TEST_F(EditBaiWangGoods, KeepsNoCodeOfTheOldClassificationForAPickedCodeOfItsOwn) {
    const struct {
        const char* Picked;
        const char* Kept;
    } cases[] = {{"109011202000000000003", nullptr}, {kCode21, kCode21}};
    // A picked code of 21 digits is the software's own already, so none is requested. The foreign
    // one leaves the field out, while the goods' own code is kept in it.
    for (const auto& [picked, kept] : cases) {
        SCOPED_TRACE(picked);
        Reopen("05");
        Modify(0.13, "", kCode21);
        Open();
        {
            const WhenModal chosen = Picking({picked, "红茶饮料", "", 0.13, "N", "", "", ""});
            Click(*view->btnHelp);
        }
        const TStringDynArray calls = SaveCalls();
        EXPECT_THAT(calls, Not(testing::Contains(StartsWith("AddBWCustomSSFLBM("))));
        const String saved = SaveCall(calls);
        EXPECT_THAT(saved, testing::HasSubstr(String{"SSFLBM="} + picked));
        if (kept)
            EXPECT_THAT(saved, testing::HasSubstr(String{"BWSPFLBM="} + kept));
        else
            EXPECT_THAT(saved, Not(testing::HasSubstr("BWSPFLBM")));
    }
}

TEST_F(EditBaiWangGoods, LocksTheTaxFieldsForAPickedCodeOfItsOwn) {
    OpenNew();
    {
        const WhenModal picked = Picking({kCode21, "绿茶", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    // Rate and exemption type are fixed by the picked code, just as for a goods stored with one.
    EXPECT_FALSE(view->cbbTaxRate->GetEnabled());
    EXPECT_FALSE(view->cbbMSLX->GetEnabled());
    // The first two calls are the opening of the progress window and its text. The save comes
    // next, with no request in between.
    EXPECT_THAT(SaveCalls(), ElementsAre(_, _, StartsWith("SaveSPXXToDB("), _, _));
}

TEST_F(EditBaiWangGoods, DropsThePickedClassificationWhenTheNameChanges) {
    OpenNew();
    {
        const WhenModal picked = Picking({kCode19, "茶饮料", "", 0.03, "Y", "", "简易征收", "1"});
        Click(*view->btnHelp);
    }
    view->edtSPMC->SetFocus();
    PressKey(VK_END);
    // The dialog compares trimmed names, so a blank at the end must not cost the user the
    // classification.
    TypeText(" ");
    EXPECT_EQ(view->edtSSFLBM->GetText(), kCode19) << "the trimmed name is still the one coded";
    EXPECT_EQ(view->cbbTaxRate->GetText(), "3%");

    TypeText("包");
    EXPECT_EQ(view->edtSSFLBM->GetText(), "");
    EXPECT_EQ(view->edtSSFLMC->GetText(), "");
    EXPECT_FALSE(view->chkXSYHZC->GetChecked());
    EXPECT_EQ(view->cbbYHLX->GetItemIndex(), -1);
    // Rate and exemption type go back to their first entries, while the preference is left
    // unselected.
    EXPECT_EQ(view->cbbTaxRate->GetItemIndex(), 0);
    EXPECT_EQ(view->cbbMSLX->GetItemIndex(), 0);
}

TEST_F(EditBaiWangGoods, DropsTheClassificationOnlyOfANewGoods) {
    const struct {
        const char* AppType;
        TOperateMode Mode;
        bool Dropped;
    } cases[] = {{"05", omAdd, true}, {"05", omModify, false}, {"01", omAdd, false}};
    // A name that changes clears the classification only when both conditions hold: type 05 and a
    // new goods. A stored goods and type 01 keep what was picked.
    for (const auto& [appType, mode, dropped] : cases) {
        SCOPED_TRACE(testing::Message() << appType << " " << mode);
        Reopen(appType);
        if (mode == omModify) Modify();
        Open();
        // The name has to stand before the pick, because the later change is measured against the
        // name that was coded.
        view->edtSPMC->SetText("绿茶");
        {
            const WhenModal picked = Picking({"1090112020000000000", "红茶饮料", "", 0.13, "N", "", "", ""});
            Click(*view->btnHelp);
        }
        ASSERT_EQ(view->edtSSFLBM->GetText(), "1090112020000000000");
        view->edtSPMC->SetText("红茶");
        EXPECT_EQ(view->edtSSFLBM->GetText(), dropped ? "" : "1090112020000000000");
    }
}

TEST_F(EditBaiWangGoods, TakesTheFlagFromTheRateWithoutAnExemptionType) {
    // Has to come before opening, when the dialog fills its box from this list.
    exemptions.Clear();
    OpenNew();
    EXPECT_EQ(view->cbbMSLX->GetItemIndex(), -1);
    ChooseRate("不征税");
    // With no exemption type to choose, the flag 2 comes from the rate 不征税 itself.
    EXPECT_THAT(SavedGoods(), testing::HasSubstr("YHSLVBZ=2}"));
}

TEST_F(EditBaiWangGoods, CannotPickWhileTheSoftwareUsesItsOwnCodes) {
    OpenNew();
    // In mode 1 the software works with its own codes, and a unified classification cannot be
    // used.
    host.Answer("GetBWSSFLBMUseMode", "1");
    {
        const WhenModal refused = Picking({kCode19, "茶饮料", "", 0.13, "N", "", "", ""});
        Click(*view->btnHelp);
    }
    // The mode is read after the classifications have been fetched. The refusal then discards the
    // pick, and the box stays empty.
    EXPECT_CALLS("GetTaxClassDataSetByGoodsName(绿茶)", "GetBWSSFLBMUseMode()",
                 "ShowWarning(请打开百旺开票软件，在参数设置中，选择使用统一税收分类编码模式。)");
    EXPECT_EQ(view->edtSSFLBM->GetText(), "");
}

}  // namespace
}  // namespace kv
