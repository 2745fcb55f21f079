/*
 * Scripts user actions on the goods list, the goods dialog, the tax classification picker and the
 * query popup, as a table that the failure sweep replays. An entry opens its view on a stage with
 * prepared host answers, performs one act, and names the calls or the screen state that prove the
 * work. The sweep discards the calls made while opening, so the expected ones must come from the
 * act itself. Modal forms are driven by callbacks that are installed before the click that may
 * open them. The scripts look for rows before they click one, because the sweep also runs them
 * with nil answers or with a service withheld.
 */
#include "platform/rtl/Files.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"
#include "tests/views/sweep/Sweep.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"

namespace kv {
namespace {

using Goods = TFrm_GoodsInfoManage;
using EditGoods = TFrm_EditGoodsInfo;
using PickTaxClass = TFrm_SelectGoodsTaxClass;

// Expected calls are compared by their beginning, so stopping at the bracket accepts a load of the
// list with any search text.
constexpr char kAllGoods[] = "GetGoodsInfoByCodeOrName(";

// The first row is the one that PickFirst takes, so its code reappears in the expected calls and
// fields below. The second row fills just two of the four columns.
Ref<IDataSet> TaxClasses() {
    return MakeDataSet({"SPBM", "SPMC", "ZZSSL", "YHSM"}, {{"1090112010000000000", "绿茶饮料", 0.13, "免税"},
                                                           {"3070201020000000000", "医疗服务"}});
}

/// Three goods, of which the second and the third are ticked when the list has them.
Goods& OpenGoods(TStage& stage) {
    stage.host.AppType = "05";
    // The ids matter to the expected calls: rows 1 and 2 of the list are the goods 12 and 13,
    // hence `DeleteGoodsInfo([12, 13])` and `BatchAssignCode([12, 13], ...`.
    stage.host.Answer(
        "GetGoodsInfoByCodeOrName",
        Ref<IDataSet>{MakeDataSet(
            {"SPID", "SPBM", "SPMC", "SLV", "GGXH", "JLDW", "DJ", "HSJBZ", "SSFLBM", "SSFLMC", "XSYHZC",
             "YHZCDM", "BZ", "BWSPFLBM"},
            {{11, "0012", "保温杯", 0.13, "500ml", "个", 100, 0, "1080310010000000000", "金属制日用品", "Y",
              "", "", ""},
             {12, "1080310010000000001", "茶杯", 0.06, "", "件", 10, 0, "", "", "N", "", "", "B01"},
             {13, "003", "夹子", 0.03, "", "", 5.5, 1, "", "", "N", "", "", ""}})});
    stage.host.Answer("GetGoodsTaxClassInfo", TaxClasses());
    stage.host.Answer("GetUnassignedCodeHwmcList", TStringDynArray{"茶杯"});
    Goods& view = stage.Show<Goods>();
    // Rows count from 0, so the goods 11 stays unticked. The bound is checked because a view
    // opened without one of its services may have no rows to click.
    for (const int row : {1, 2})
        if (row < static_cast<int>(view.List->Nodes().size())) ClickCell(*view.List, row, 0);
    return view;
}

/// Saves whatever the dialog holds; a dialog that stays open must still hold what was typed.
void SaveGoodsDialog(TForm& form) {
    auto& dialog = dynamic_cast<EditGoods&>(form);
    // Taken before the click, since a save that fails half-way could already have changed the
    // field. The comparison is made only while ModalResult is mrNone, that is, while the dialog
    // has not been told to close.
    const String typed = dialog.edtSPMC->GetText();
    Click(*dialog.btnSave);
    if (dialog.ModalResult == mrNone) {
        EXPECT_EQ(dialog.edtSPMC->GetText(), typed);
    }
}

/// The kinds of preferential policy and of exemption that the goods list hands its dialog.
TStringList& Preferences() {
    // Static, because the dialog keeps a pointer to the list after this function has returned.
    // Assigning the names again on each call undoes whatever an earlier dialog did to the shared
    // list.
    static TStringList names;
    names.Assign(TStringDynArray{"免税", "简易征收"});
    return names;
}

TStringList& Exemptions() {
    // Static and refilled on each call for the same reason as Preferences. The entries are
    // name=value pairs, and the first has an empty value.
    static TStringList kinds;
    kinds.Assign(TStringDynArray{"非零税率=", "免税=1", "不征税=2", "普通零税率=3"});
    return kinds;
}

/// Types a new goods, which has no code when the business layer proposed none, and saves it.
void AddGoodsDialog(TForm& form) {
    auto& dialog = dynamic_cast<EditGoods&>(form);
    // A proposed code is kept; 0099 is typed only into an empty field.
    if (TrimmedText(dialog.edtSPBM).empty()) Retype(*dialog.edtSPBM, "0099");
    Retype(*dialog.edtSPMC, "新茶");
    SaveGoodsDialog(form);
}

/// A new goods of 百旺开票软件 for which the user has picked the first classification that the picker offers.
EditGoods& OpenNewBaiWangGoods(TStage& stage) {
    // Picking is left to the callers: one action clicks btnHelp as its act, while the renaming and
    // the saving action do it in their opening. The answer must be in place before that click,
    // because the picker's rows come from it.
    stage.host.Answer("GetTaxClassDataSetByGoodsName", TaxClasses());
    EditGoods& dialog = stage.Show<EditGoods>([](EditGoods& dialog) {
        dialog.PreferenceNames = &Preferences();
        dialog.ExemptionKinds = &Exemptions();
        dialog.AppType = "05";
    });
    Retype(*dialog.edtSPMC, "绿茶");
    return dialog;
}

bool IsClosedWith(TStage& stage, TModalResult result) {
    return stage.form->ModalResult == result;
}

/// Picks the first classification that the picker lists, if it lists any.
void PickFirst(TForm& form) {
    auto& picker = dynamic_cast<PickTaxClass&>(form);
    // With no rows the confirm button is still clicked, so the picker's own handling of an empty
    // choice runs too.
    if (!picker.vstGoodsTaxClassInfo->Nodes().empty()) ClickCell(*picker.vstGoodsTaxClassInfo, 0, 1);
    Click(*picker.btnConfirm);
}

/// Clicks the button with the modal form that it may open scripted. A failure may come before the form.
void ClickWithDialog(TStage& stage, const std::function<void(TForm&)>& script,
                     TModalSpeedButton* Goods::*button) {
    // The script is in force as long as this object lives, so it must exist before the click,
    // which does not return until a modal form has closed. The `false` allows for a click that
    // brings up no form.
    const WhenModal modal{script, false};
    Click(*(stage.As<Goods>().*button));
}

}  // namespace

// The positional fields after the name are Open, Act, Done, Reported, Work, StopsQuietly and
// Shows. Done is the call that ends a successful act, often the reload of the list. Reported is
// the success message, which may appear only if the Work call was made and did not fail; where
// Work is null, Done takes its place. The expected texts are prefixes, so an open bracket leaves
// later arguments free.
std::vector<TSweptAction> GoodsActions() {
    return {
        {"商品 查询",
         [](TStage& stage) {
             OpenGoods(stage);
             Retype(*stage.As<Goods>().edtSPXX, "杯");
         },
         [](TStage& stage) { Click(*stage.As<Goods>().btnSearch); }, "GetGoodsInfoByCodeOrName(杯)"},
        {"商品 条件查询", OpenGoods,
         [](TStage& stage) {
             ClickWithDialog(
                 stage,
                 [](TForm& form) {
                     auto& popup = dynamic_cast<TFrm_SetGoodsInfoQueryCase&>(form);
                     Retype(*popup.edtGGXH, "500ml");
                     Click(*popup.btnSearch);
                 },
                 &Goods::btnQuery);
         },
         "GetGoodsInfoByConditions({GGXH=500ml"},
        {"商品 导出",
         [](TStage& stage) {
             OpenGoods(stage);
             // The fixture's file dialog answers with chosenFile, so it has to be set before the
             // act clicks the button.
             stage.chosenFile = ScratchFile("sweep-goods.xls");
         },
         // The button lies on a panel that the list keeps hidden; its window would hand on what it throws.
         [](TStage& stage) { Application().Guard([&] { stage.As<Goods>().btnExport->Click(); }); },
         "ShowInfo(商品信息导出成功", "ShowInfo(商品信息导出成功"},
        {"商品 显示", OpenGoods, [](TStage& stage) { stage.ShowAgain(); }, kAllGoods},
        {"商品 换公司",
         [](TStage& stage) {
             OpenGoods(stage);
             // The company changes after the list was loaded, so the refresh in the act finds a
             // view that still shows the previous one.
             stage.host.Nsrsbh = "91110000000000002B";
         },
         [](TStage& stage) { stage.HostCalls([&] { stage.As<Goods>().RefreshCompany(); }); }, kAllGoods},
        {"商品 删除", OpenGoods, [](TStage& stage) { Click(*stage.As<Goods>().btnDelete); },
         "DeleteGoodsInfo([12, 13])"},
        {"商品 同步开票机", OpenGoods, [](TStage& stage) { Click(*stage.As<Goods>().btnGetKPJGoodsInfo); },
         kAllGoods, "ShowInfo(开票机商品信息获取成功。)", "GetBillingMachineGoodsInfo()"},
        {"商品 导入",
         [](TStage& stage) {
             OpenGoods(stage);
             // Just a name that must arrive in `ImportSPXX(a.xls`; no such file is written here.
             stage.chosenFile = "a.xls";
         },
         [](TStage& stage) { Click(*stage.As<Goods>().btnImport); }, kAllGoods, "ShowInfo(本次成功导入商品",
         "ImportSPXX(a.xls"},
        {"商品 新增", OpenGoods,
         [](TStage& stage) { ClickWithDialog(stage, AddGoodsDialog, &Goods::btnNewlyAdd); }, kAllGoods,
         "ShowInfo(保存成功)", "SaveSPXXToDB("},
        {"商品 下载模板",
         [](TStage& stage) {
             stage.host.AppRootPath = ScratchFile("sweep-goods");
             // The folder has to exist before the template can be written into it. The root path
             // is set before the view opens, and the copy goes to a different scratch file, so
             // source and target cannot be confused.
             ForceDirectories(ScratchFile("sweep-goods\\Res"));
             WriteFileBytes(ScratchFile("sweep-goods\\Res\\商品信息导入模板.xls"), "template");
             OpenGoods(stage);
             stage.chosenFile = ScratchFile("商品模板.xls");
         },
         [](TStage& stage) { Click(*stage.As<Goods>().lblDownLoadTemplet); }, "ShowInfo(模板文件保存成功",
         "ShowInfo(模板文件保存成功"},
        {"商品 全选", OpenGoods, [](TStage& stage) { Click(*stage.As<Goods>().chkSelectAll); }, nullptr,
         nullptr, nullptr, false,
         [](TStage& stage) {
             // Ticked, and the second time not: the rows follow the box.
             const Goods& view = stage.As<Goods>();
             // OpenGoods leaves two rows ticked, a count that fits neither state of the box. The
             // first click must give 3, and the second, when the sweep repeats the action, must
             // give 0.
             return view.List->SelectedCount() == (view.chkSelectAll->GetChecked() ? 3 : 0);
         }},
        {"商品 修改", OpenGoods,
         [](TStage& stage) { ClickWithDialog(stage, SaveGoodsDialog, &Goods::btnModify); }, kAllGoods,
         "ShowInfo(保存成功)", "SaveSPXXToDB("},
        {"商品 批量赋码", OpenGoods,
         [](TStage& stage) { ClickWithDialog(stage, PickFirst, &Goods::btnBatchAssignCode); },
         "BatchAssignCode([12, 13], 1090112010000000000"},
        {"商品 智能赋码", OpenGoods, [](TStage& stage) { Click(*stage.As<Goods>().btnAutoAssignCode); },
         "ShowModal()", nullptr, nullptr, true},
        {"商品对话框 保存",
         [](TStage& stage) {
             stage.host.Answer("GetDiscountKindsBySSFLBM", "免税、简易征收");
             stage.Show<EditGoods>([](EditGoods& dialog) {
                 dialog.PreferenceNames = &Preferences();
                 dialog.ExemptionKinds = &Exemptions();
                 dialog.AppType = "01";
                 // An existing goods is edited here, so its fields are filled through the dialog's
                 // own Goods object instead of being typed. The classification is the first one of
                 // TaxClasses.
                 dialog.EditMode = omModify;
                 IQN_JCXX_SPXX& goods = *dialog.Goods;
                 goods.SetSPBM("0007");
                 goods.SetSPMC("绿茶");
                 goods.SetJLDW("瓶");
                 goods.SetDJ(3.5);
                 goods.SetSLV(0.13);
                 goods.SetSSFLBM("1090112010000000000");
                 goods.SetSSFLMC("茶饮料");
             });
             Retype(*stage.As<EditGoods>().edtGGXH, "500ml");
         },
         [](TStage& stage) { Click(*stage.As<EditGoods>().btnSave); }, "ShowInfo(保存成功)",
         "ShowInfo(保存成功)", "SaveSPXXToDB("},
        {"商品对话框 选择税收分类", OpenNewBaiWangGoods,
         [](TStage& stage) {
             // Picking the same row again leaves the same code in the field, so the check still
             // holds when the sweep repeats the action.
             const WhenModal pick{PickFirst, false};
             Click(*stage.As<EditGoods>().btnHelp);
         },
         "GetBWSSFLBMUseMode()", nullptr, nullptr, false,
         [](TStage& stage) { return stage.As<EditGoods>().edtSSFLBM->GetText() == "1090112010000000000"; }},
        {"商品对话框 改名",
         [](TStage& stage) {
             EditGoods& dialog = OpenNewBaiWangGoods(stage);
             // Part of the opening, where no failure is injected yet, so the form is expected and
             // the second argument is left out.
             const WhenModal pick{PickFirst};
             Click(*dialog.btnHelp);
         },
         [](TStage& stage) { Retype(*stage.As<EditGoods>().edtSPMC, "红茶"); }, nullptr, nullptr, nullptr,
         false,
         [](TStage& stage) {
             const EditGoods& dialog = stage.As<EditGoods>();
             // A new name makes the old classification invalid: the picked code must be gone and
             // the tax rate back at its first item. Nothing of the host is expected, so these two
             // fields are the whole proof.
             return dialog.edtSSFLBM->GetText().empty() && dialog.cbbTaxRate->GetItemIndex() == 0;
         }},
        {"商品对话框 百旺新增",
         [](TStage& stage) {
             stage.host.Answer("CheckTaxClassIsEnable", true);
             stage.host.Answer("AddBWCustomSSFLBM", true);
             // The custom code is the picked classification 1090112010000000000 with 01 appended.
             stage.host.Answer("AddBWCustomSSFLBM.code", "109011201000000000001");
             EditGoods& dialog = OpenNewBaiWangGoods(stage);
             Retype(*dialog.edtSPBM, "0099");
             const WhenModal pick{PickFirst};
             Click(*dialog.btnHelp);
         },
         [](TStage& stage) { Click(*stage.As<EditGoods>().btnSave); }, "ShowInfo(保存成功)",
         "ShowInfo(保存成功)", "SaveSPXXToDB("},
        {"商品对话框 取消", OpenNewBaiWangGoods,
         [](TStage& stage) { Click(*stage.As<EditGoods>().btnClose); }, nullptr, nullptr, nullptr, false,
         [](TStage& stage) { return IsClosedWith(stage, mrCancel); }},
        {"税收分类选择 确定",
         [](TStage& stage) {
             stage.host.Answer("GetGoodsTaxClassInfo", TaxClasses());
             auto& picker = stage.Show<PickTaxClass>();
             // Row 1 is the second classification, so a picker that simply handed back its first
             // row would not pass the check on SelectedSPBM.
             if (!picker.vstGoodsTaxClassInfo->Nodes().empty()) ClickCell(*picker.vstGoodsTaxClassInfo, 1, 1);
         },
         [](TStage& stage) { Click(*stage.As<PickTaxClass>().btnConfirm); }, nullptr, nullptr, nullptr, false,
         [](TStage& stage) {
             return IsClosedWith(stage, mrOk) &&
                    stage.As<PickTaxClass>().SelectedSPBM == "3070201020000000000";
         }},
        {"查询条件 搜索",
         [](TStage& stage) {
             // This popup merely collects conditions, so closing with mrOk is all that can be
             // checked; the query itself is covered by the list's own action.
             stage.Show<TFrm_SetGoodsInfoQueryCase>();
             Retype(*stage.As<TFrm_SetGoodsInfoQueryCase>().edtGGXH, "500ml");
         },
         [](TStage& stage) { Click(*stage.As<TFrm_SetGoodsInfoQueryCase>().btnSearch); }, nullptr, nullptr,
         nullptr, false, [](TStage& stage) { return IsClosedWith(stage, mrOk); }},
        {"税收分类选择 查询",
         [](TStage& stage) {
             stage.host.Answer("GetGoodsTaxClassInfo", TaxClasses());
             stage.Show<PickTaxClass>();
             // Typed while opening, so that the load expected with 109 can come only from the
             // click on the query button.
             Retype(*stage.As<PickTaxClass>().edtSSFLBM, "109");
         },
         [](TStage& stage) { Click(*stage.As<PickTaxClass>().btnQuery); }, "GetGoodsTaxClassInfo(109"},
    };
}

}  // namespace kv
