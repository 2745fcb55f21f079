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
    stage.host.Answer(
        "GetIntelligentCodeByGoodsName",
        Ref<IDataSet>{MakeDataSet(
            {"SPMC", "SPFLBM", "SPFLMC", "SPFLLBMC", "PPZT", "YHSLVBZ", "YHSM", "XSYHBZ"},
            {{"大米", "1010101020000000000", "稻谷", "谷物", 0, "", "", "N"}, {"电脑桌", "", "", "", 2}})});
    stage.Show<IntelligentCode>([](IntelligentCode& view) {
        view.SetUnassignedCodeHwmcList({"大米", "电脑桌"});
    });
}

void OpenManualCode(TStage& stage) {
    stage.host.Answer("GetGoodsTaxCodeInfoByGoodsName",
                      Ref<IDataSet>{MakeDataSet({"SPFLBM", "SPFLMC", "SPFLLBMC"},
                                                {{"1010101020000000000", "稻谷", "谷物"}})});
    stage.Show<ManualCode>();
    Retype(*stage.As<ManualCode>().edtInput, "大米");
}

}  // namespace

std::vector<TSweptAction> CodingActions() {
    return {
        {"智能赋码 显示", OpenIntelligentCode,
         [](TStage& stage) {
             stage.form->Hide();
             ShowAndWait(*stage.form);
             Pump();
         },
         "GetIntelligentCodeByGoodsName([大米, 电脑桌])"},
        {"智能赋码 保存", OpenIntelligentCode,
         [](TStage& stage) { Click(*stage.As<IntelligentCode>().btnSave); },
         "ShowInfo(商品智能赋码信息保存成功。)", "ShowInfo(商品智能赋码信息保存成功。)",
         "SaveIntelligentCodeGoodsInfo("},
        {"手工赋码 查询", OpenManualCode, [](TStage& stage) { Click(*stage.As<ManualCode>().btnQuery); },
         "GetGoodsTaxCodeInfoByGoodsName(大米"},
    };
}

}  // namespace kv
