/*
 * Each entry of `kLives` is a closure that builds a view on a fresh `ScriptedHost`, drives it by
 * mouse and keyboard, and lets both go before it returns. The `Fill...` functions put in the
 * host's answers, and the `Use...` wrappers join them with a view and the steps that an entry
 * adds. Modal dialogs are driven by a `WhenModal` that is set up before the click that brings them
 * up. The `Life` test runs one entry several times and compares counts taken between the rounds,
 * so an entry must not keep anything alive past its return.
 */
#include "tests/support/Census.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Trees.h"
#include "tests/views/settings/SettingsTest.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsIntelligentCode.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsTaxClassCoding.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_CustomerInfoManage.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"
#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"
#include "views/web/f_kelvora_QNV_JCXX_VEXA.h"

// Every view and dialog is opened, used and freed again and again, as a user who works all day would. Each
// time, the live objects, our handles and the thread's windows must come back to where they were before the
// first, and the heap and the kernel's handles to where the first left them.

namespace kv {
namespace {

/// Walks the tab order of the focused form, typing Chinese text wherever it stops.
void WalkAndType() {
    TabAndType(6, L"茶");
}

/// Makes a view on a scripted host, lets `prepare` set it up, shows it, hands it to `use`, and frees both.
template <class View>
void Use(const std::function<void(ScriptedHost&)>& fill, const std::function<void(View&)>& use,
         const std::function<void(View&)>& prepare = {}) {
    // Declared before the view, so that it is destroyed after it: the view can still reach its
    // services while it is being freed.
    ScriptedHost host;
    // The answers go in before the view is shown, since it may ask for data as soon as it loads.
    if (fill) fill(host);
    const Owned<View> view = Make<View>();
    host.Inject(*view);
    // Runs when the services are set but nothing is shown yet, for input that has to be there when
    // the view loads, such as a page address or a list of names.
    if (prepare) prepare(*view);
    ShowAndWait(*view);
    Pump();
    use(*view);
}

// Answers go by operation name, not by argument, so every search gets these same two goods
// whatever was typed. `GoodsList` needs both, as it clicks row 1.
void FillGoods(ScriptedHost& host) {
    host.Answer("GetGoodsInfoByCodeOrName",
                Ref<IDataSet>{MakeDataSet({"SPID", "SPBM", "SPMC", "SLV", "GGXH", "JLDW", "DJ", "HSJBZ"},
                                          {{11, "0012", "不锈钢保温杯", 0.13, "500ml", "个", 100, 0},
                                           {12, "003", "绿茶", 0.06, "", "件", 10, 1}})});
    host.Answer("GetDiscountKinds", Ref<IDataSet>{MakeDataSet({"YHZCMC"}, {{"免税"}, {"简易征收"}})});
    host.Answer("GenerateGoodsCode", "0099");
    // A set with columns but no rows: a query by conditions finds nothing, which differs from the
    // nil of an operation without an answer.
    host.Answer("GetGoodsInfoByConditions",
                Ref<IDataSet>{MakeDataSet({"SPID", "SPMC", "SLV", "DJ", "HSJBZ"})});
}

void FillCustomers(ScriptedHost& host) {
    host.Answer("QueryCustomer",
                Ref<IDataSet>{MakeDataSet({"KHID", "KHMC", "KHSH"},
                                          {{"k1", "北京丙公司", "0091110001"}, {"k2", "丁商行", "93"}})});
}

// The two names are those that `UseIntelligentCode` hands to the view. 大米 comes with a complete
// suggestion; 苹果 has no code and another `PPZT`, and its row gives no values for the last three
// columns. `ManualCoding` relies on that second row.
void FillCoding(ScriptedHost& host) {
    host.Answer(
        "GetIntelligentCodeByGoodsName",
        Ref<IDataSet>{MakeDataSet(
            {"SPMC", "SPFLBM", "SPFLMC", "SPFLLBMC", "PPZT", "YHSLVBZ", "YHSM", "XSYHBZ"},
            {{"大米", "1010101020000000000", "稻谷", "谷物", 0, "", "", "N"}, {"苹果", "", "", "", 2}})});
    host.Answer("GetGoodsTaxCodeInfoByGoodsName",
                Ref<IDataSet>{MakeDataSet({"SPFLBM", "SPFLMC", "SPFLLBMC", "YHSLVBZ", "YHSM", "XSYHBZ"},
                                          {{"1010101020000000000", "稻谷", "谷物", "", "", "N"}})});
}

void UseGoods(const std::function<void(TFrm_GoodsInfoManage&)>& use) {
    Use<TFrm_GoodsInfoManage>(FillGoods, use);
}

/// Opens the goods dialog for a new record, and runs `inside` in it.
void InGoodsDialog(const std::function<void(TForm&)>& inside) {
    // Its `WhenModal` stands ready before the click, because the dialog comes up as a result of it
    // and `inside` has to run while it is open.
    UseGoods([&](TFrm_GoodsInfoManage& list) {
        const WhenModal edit{inside};
        Click(*list.btnNewlyAdd);
    });
}

void FillSettingsAndTaxClasses(ScriptedHost& host) {
    FillSettings(host);
    host.Answer("GetGoodsTaxClassInfo",
                Ref<IDataSet>{MakeDataSet(
                    {"SPBM", "SPMC", "SM", "ZZSSL", "SFXSYHZC", "YHSM", "GJZ", "HZX", "PID", "KYZT"},
                    {{"1010", "谷物", "", "0.03", "是", "免税", "", "是", "", "是"}})});
}

// The tab is a pointer to member because no view exists yet when an entry names it; `Use` makes a
// new one each round, and the pointer picks the label of that one. `use` runs last, after the tab
// has been opened and typed into.
void UseSettings(TXPTillerLabel* TJcxxMainLayout::*tab, const std::function<void(TfrmJcxxMain&)>& use = {}) {
    Use<TfrmJcxxMain>(FillSettingsAndTaxClasses, [&](TfrmJcxxMain& view) {
        Click(*(view.*tab));
        Pump();
        WalkAndType();
        if (use) use(view);
    });
}

void UseIntelligentCode(const std::function<void(TFrm_GoodsIntelligentCode&)>& use) {
    Use<TFrm_GoodsIntelligentCode>(FillCoding, use, [](TFrm_GoodsIntelligentCode& view) {
        view.SetUnassignedCodeHwmcList({"大米", "苹果"});
    });
}

/// Where the exports go.
const String kWorkbook = ScratchFile("life.xls");

// One parameter of the test. The name becomes part of the test's name, so it must be unique and
// consist of letters and digits. The closure runs several times in one process and therefore has
// to leave things as it found them, files included.
struct TLife {
    const char* Name;
    std::function<void()> OpenUseAndFree;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const TLife& life, std::ostream* out) {
    *out << life.Name;
}

const TLife kLives[] = {
    {"GoodsList",
     [] {
         UseGoods([](TFrm_GoodsInfoManage& view) {
             ClickCell(*view.vstGoodsInfo, 1, 0);
             ClickCaption(*view.vstGoodsInfo, 3);
             Retype(*view.edtSPXX, "茶");
             PressKey(VK_RETURN);
         });
     }},
    {"GoodsExport",
     [] {
         // The file name comes from the fixture's `chooseFile_`, so no dialog waits for an answer.
         // The deletion afterwards succeeds only if the export wrote the workbook, and it lets the
         // next round start without one.
         UseGoods([](TFrm_GoodsInfoManage& view) {
             Click(*view.chkSelectAll);
             view.btnExport->Click();
         });
         // A handle left open on the workbook would keep it from being deleted.
         EXPECT_TRUE(DeleteFileW(ToWide(kWorkbook).c_str()));
     }},
    {"GoodsDialog",
     [] {
         InGoodsDialog([](TForm& dialog) {
             Click(Find(dialog, "edtSPMC"));
             WalkAndType();
             PressKey(VK_ESCAPE);
         });
     }},
    {"TaxClassPicker",
     [] {
         InGoodsDialog([](TForm& dialog) {
             // Set up while the goods dialog is already modal, so this one handles the picker that
             // opens on top of it, and its Escape goes to the picker.
             const WhenModal pick{[](TForm&) {
                 WalkAndType();
                 PressKey(VK_ESCAPE);
             }};
             Click(Find(dialog, "btnHelp"));
         });
     }},
    {"GoodsQuery",
     [] {
         UseGoods([](TFrm_GoodsInfoManage& view) {
             // Leaves through the search button rather than Escape, unlike the dialog entries, so
             // that the popup is also freed after being confirmed.
             const WhenModal query{[](TForm& popup) {
                 Click(Find(popup, "edtGGXH"));
                 WalkAndType();
                 Click(Find(popup, "btnSearch"));
             }};
             Click(*view.btnQuery);
         });
     }},
    {"CustomerList",
     [] {
         Use<TfrmCustomerInfoManage>(FillCustomers, [](TfrmCustomerInfoManage& view) {
             ClickCell(*view.List, 0, 0);
             Retype(*view.edtKHXX, "丁");
             PressKey(VK_RETURN);
         });
     }},
    {"CustomerDialog",
     [] {
         Use<TfrmCustomerInfoManage>(FillCustomers, [](TfrmCustomerInfoManage& view) {
             const WhenModal edit{[](TForm& dialog) {
                 Click(Find(dialog, "edtKHMC"));
                 WalkAndType();
                 PressKey(VK_ESCAPE);
             }};
             Click(*view.btnNewlyAdd);
         });
     }},
    {"SystemPage", [] { UseSettings(&TJcxxMainLayout::lbSoftSet); }},
    {"TaxClassPage", [] { UseSettings(&TJcxxMainLayout::lbSsFlbm); }},
    {"PrintPage", [] { UseSettings(&TJcxxMainLayout::lbQdSet); }},
    {"FullScreenPreview",
     [] {
         UseSettings(&TJcxxMainLayout::lbQdSet, [](TfrmJcxxMain& view) {
             const WhenModal look{[](TForm&) { PressKey(VK_ESCAPE); }};
             Click(Find(*view.pnlMain, "btnShowFullScreen"));
         });
     }},
    {"AccountsPage", [] { UseSettings(&TJcxxMainLayout::lbQyxx); }},
    {"InvoicePage", [] { UseSettings(&TJcxxMainLayout::lbCYXX); }},
    {"ScanSettingsPage", [] { UseSettings(&TJcxxMainLayout::lbSmkpsz); }},
    {"WebPage",
     [] {
         // Made anew each round, so its list of requests starts empty and the wait below can only
         // end on a request from this round's view. Without that wait the view could be freed
         // before it had loaded anything. The server outlives the view, as it is declared outside
         // `Use`.
         const LoopbackServer server;
         OpenUrlCache(server.Address());
         Use<TfrmVexa>(
             FillSettings, [&](TfrmVexa&) { WaitUntil([&] { return !server.Requests().empty(); }); },
             [&](TfrmVexa& view) { view.Url = server.Address() + "/vexa"; });
     }},
    {"IntelligentCoding",
     [] {
         UseIntelligentCode([](TFrm_GoodsIntelligentCode& view) {
             ClickCell(*view.vstGoodsCodeInfo, 0, 0);
             WalkAndType();
         });
     }},
    {"ManualCoding",
     [] {
         UseIntelligentCode([](TFrm_GoodsIntelligentCode& view) {
             const WhenModal pick{[](TForm&) {
                 WalkAndType();
                 PressKey(VK_ESCAPE);
             }};
             // Row 1 is 苹果, the name without a suggested code; a click on its column 5 brings up
             // the manual dialog.
             ClickCell(*view.vstGoodsCodeInfo, 1, 5);
         });
     }},
};

class Life : public DesktopTest, public testing::WithParamInterface<TLife> {
protected:
    // The first round sets the baseline for the process, so four rounds give three comparisons
    // with it, and four with the census.
    static constexpr int kRounds = 4;

    // Replaced for the whole test, so that the pages see the same two printers in each round,
    // whatever the machine has installed.
    const ScopedValue<decltype(ListPrinters)> listPrinters_{
        ListPrinters, [] {
            return TPrinterList{{"针式打印机", "激光打印机"}, 1};
        }};
    const ScopedValue<decltype(ChooseFile)> chooseFile_{
        ChooseFile, [](const TOpenDialog&) -> std::optional<String> { return kWorkbook; }};
};

TEST_P(Life, LeavesNothingBehindTimeAfterTime) {
    // Comes before the first census, so that anything it leaves alive is already counted there and
    // is not blamed on a round.
    BorrowControlCanvas();
    const TCensus before = TakeCensus();
    std::optional<TProcessUse> process;
    for (int round = 1; round <= kRounds; ++round) {
        GetParam().OpenUseAndFree();
        // An expectation rather than an assertion: the later rounds still run, and their numbers
        // show whether a leak grows with each round or happened once.
        EXPECT_EQ(TakeCensus(), before) << "after round " << round;
        // The baseline is taken after round 1, not before it, because first use makes the system
        // and libraries load things that they keep for the life of the process.
        if (!process)
            process = TakeProcessUse();
        else
            EXPECT_EQ(TakeProcessUseBackAt(*process), process) << "after round " << round;
    }
}

// Names each test after its entry instead of its index, so that a filter such as `*GoodsExport`
// picks one view.
INSTANTIATE_TEST_SUITE_P(EveryView, Life, testing::ValuesIn(kLives),
                         [](const auto& info) { return String{info.param.Name}; });

}  // namespace
}  // namespace kv
