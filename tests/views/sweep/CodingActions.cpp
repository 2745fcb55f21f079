/*
 * Lists the sweep's actions for the two windows that give goods their codes, one proposing codes
 * for a list of names and one looking up a code for a single name. Each entry pairs a setup, which
 * scripts the host's answers and shows the window, with the action itself and with what should
 * come of it: the text of calls, or a test of the window's final state. Answers are scripted
 * before the window is shown, because it queries as it appears.
 */
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/views/sweep/Sweep.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsIntelligentCode.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"

namespace kv {
namespace {

using IntelligentCode = TFrm_GoodsIntelligentCode;
using ManualCode = TFrm_GoodsManualCode;

/// Intelligent coding of two names, of which the first has a recommended code.
void OpenIntelligentCode(TStage& stage) {
    // The second row has an empty code and leaves out its last three fields, so one row is coded
    // and one still needs a code by hand.
    stage.host.Answer(
        "GetIntelligentCodeByGoodsName",
        Ref<IDataSet>{MakeDataSet(
            {"SPMC", "SPFLBM", "SPFLMC", "SPFLLBMC", "PPZT", "YHSLVBZ", "YHSM", "XSYHBZ"},
            {{"大米", "1010101020000000000", "稻谷", "谷物", 0, "", "", "N"}, {"电脑桌", "", "", "", 2}})});
    stage.Show<IntelligentCode>([](IntelligentCode& view) {
        view.SetUnassignedCodeHwmcList({"大米", "电脑桌"});
    });
}

// The answer is the same whatever name is looked up, so it serves both 大米 and 电脑桌.
void AnswerCodes(ScriptedHost& host) {
    host.Answer("GetGoodsTaxCodeInfoByGoodsName",
                Ref<IDataSet>{MakeDataSet({"SPFLBM", "SPFLMC", "SPFLLBMC"},
                                          {{"1010101020000000000", "稻谷", "谷物"}})});
}

// The row is not checked against the list, so callers must know that it exists; the select-all
// test compares the size first for this reason.
bool IsTicked(TVirtualStringTree& list, int row) {
    return list.GetCheckState(list.Nodes()[row]) == csCheckedNormal;
}

// The window comes up without a name, and the name is typed afterwards. The lookup for 大米 is thus
// left to the button that the entry clicks.
void OpenManualCode(TStage& stage) {
    AnswerCodes(stage.host);
    stage.Show<ManualCode>();
    Retype(*stage.As<ManualCode>().edtInput, "大米");
}

}  // namespace

// Some expected texts stop early, such as "GetGoodsTaxCodeInfoByGoodsName(电脑桌", which leaves the
// later arguments unstated. Entries with nullptr in place of texts rely on the function at their
// end instead.
std::vector<TSweptAction> CodingActions() {
    return {
        {"智能赋码 显示", OpenIntelligentCode, [](TStage& stage) { stage.ShowAgain(); },
         "GetIntelligentCodeByGoodsName([大米, 电脑桌])"},
        {"智能赋码 手工改码",
         [](TStage& stage) {
             // Must come first: the manual dialog that the action opens finds its codes through
             // this answer.
             AnswerCodes(stage.host);
             OpenIntelligentCode(stage);
         },
         [](TStage& stage) {
             TVirtualStringTree& list = *stage.As<IntelligentCode>().vstGoodsCodeInfo;
             // Without a second row there is nothing to click and no dialog would open.
             if (list.Nodes().size() < 2) return;
             // Handles the dialog from inside the click further down, which opens it as a modal
             // window. It picks the first code if there is one, then confirms.
             const WhenModal pick{[](TForm& form) {
                 auto& dialog = dynamic_cast<ManualCode&>(form);
                 if (!dialog.vstGoodsCodeInfo->Nodes().empty()) ClickCell(*dialog.vstGoodsCodeInfo, 0, 1);
                 Click(*dialog.btnConfirm);
             }};
             // The second row waits for a code chosen by hand.
             ClickCell(list, 1, 5);
         },
         "GetGoodsTaxCodeInfoByGoodsName(电脑桌"},
        {"智能赋码 保存", OpenIntelligentCode,
         [](TStage& stage) { Click(*stage.As<IntelligentCode>().btnSave); },
         "ShowInfo(商品智能赋码信息保存成功。)", "ShowInfo(商品智能赋码信息保存成功。)",
         "SaveIntelligentCodeGoodsInfo("},
        {"智能赋码 全选",
         [](TStage& stage) {
             OpenIntelligentCode(stage);
             TVirtualStringTree& list = *stage.As<IntelligentCode>().vstGoodsCodeInfo;
             // Clicks the tick of the coded row by itself beforehand. The row must then still end
             // up equal to the select-all box, whatever this click made of it.
             if (!list.Nodes().empty()) ClickCell(list, 0, 0);
         },
         [](TStage& stage) { Click(*stage.As<IntelligentCode>().chkSelectAll); }, nullptr, nullptr, nullptr,
         false,
         [](TStage& stage) {
             // The coded row follows the box, ticked and the second time not; the row without a code stays
             // as it was.
             IntelligentCode& view = stage.As<IntelligentCode>();
             TVirtualStringTree& list = *view.vstGoodsCodeInfo;
             return list.Nodes().size() == 2 && IsTicked(list, 0) == view.chkSelectAll->GetChecked() &&
                    !IsTicked(list, 1);
         }},
        {"智能赋码 取消", OpenIntelligentCode,
         [](TStage& stage) { Click(*stage.As<IntelligentCode>().btnCancel); }, "ShowConfirm(", nullptr,
         nullptr, false, [](TStage& stage) { return stage.form->ModalResult == mrCancel; }},
        {"手工赋码 确定",
         [](TStage& stage) {
             AnswerCodes(stage.host);
             auto& dialog = stage.Show<ManualCode>([](ManualCode& dialog) { dialog.GoodsName = "大米"; });
             // Selects the row whose code the dialog should hand back. After btnConfirm, SPFLBM
             // must hold exactly this row's code, with mrOk as the result.
             if (!dialog.vstGoodsCodeInfo->Nodes().empty()) ClickCell(*dialog.vstGoodsCodeInfo, 0, 1);
         },
         [](TStage& stage) { Click(*stage.As<ManualCode>().btnConfirm); }, nullptr, nullptr, nullptr, false,
         [](TStage& stage) {
             return stage.form->ModalResult == mrOk && stage.As<ManualCode>().SPFLBM == "1010101020000000000";
         }},
        {"手工赋码 查询", OpenManualCode, [](TStage& stage) { Click(*stage.As<ManualCode>().btnQuery); },
         "GetGoodsTaxCodeInfoByGoodsName(大米"},
        {"手工赋码 显示",
         [](TStage& stage) {
             AnswerCodes(stage.host);
             // With the name given in advance, the dialog looks it up on being shown. The expected
             // call has an empty second argument.
             stage.Show<ManualCode>([](ManualCode& dialog) { dialog.GoodsName = "大米"; });
         },
         [](TStage& stage) { stage.ShowAgain(); }, "GetGoodsTaxCodeInfoByGoodsName(大米, )"},
    };
}

}  // namespace kv
