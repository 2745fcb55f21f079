#include "host/business/Settings.h"
#include "tests/host/business/BusinessTest.h"

namespace kv::host {
namespace {

using Contract = BusinessTest;

/// An operation that no view calls must say so, by its name, instead of answering something made up.
TEST_F(Contract, RefusesEachOperationThatNoViewCallsByName) {
    const TBusiness& layer = *business;
    UserSettings(Store().Database).AddChild("PrintInfoSet");
    const Ref<IGoodsListPrintParameters> print = layer.BasicInfo->GetGoodsListPrintParameters();
    ASSERT_TRUE(print);
    const Ref<IIssueBasicInfo> issue = layer.BasicInfo->GetIssueBasicInfo();
    String text;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"GetPassword", [&] { issue->GetPassword(); }},
        {"GetDiskPwd", [&] { issue->GetDiskPwd(); }},
        {"DetectAppInfo", [&] { layer.BasicInfo->DetectAppInfo(); }},
        {"SaveIssueBillSetting", [&] { layer.BasicInfo->SaveIssueBillSetting("Y", "Y", "Y"); }},
        {"GetCount", [&] { layer.InvoiceKinds->GetCount(); }},
        {"GetThirdpartyAppKindByAppCode", [&] { layer.AppKinds->GetThirdpartyAppKindByAppCode("05"); }},
        {"GetPreferentialdutyKindByAppCodeAndKindCode",
         [&] { layer.ExemptionKinds->GetPreferentialdutyKindByAppCodeAndKindCode("05", "1"); }},
        {"SetPrinterIndex", [&] { print->SetPrinterIndex(0); }},
        {"GetCurrentSupportFPZL", [&] { layer.Goods->GetCurrentSupportFPZL(); }},
        {"MatchGoods", [&] { layer.Goods->MatchGoods("大米", "", "", text, text, text, text, text); }},
        {"AutoAssignCode", [&] { layer.Goods->AutoAssignCode(1, "1010101020000000000", "稻谷", ""); }},
        {"SaveGoodsInfoOfImportBillToDB", [&] { layer.Goods->SaveGoodsInfoOfImportBillToDB({}); }},
        {"GetIsFirstRun", [&] { layer.TaxClassUpdater->GetIsFirstRun(); }},
        {"StartUpdateSSFLBMXXAndSPXX", [&] { layer.TaxClassUpdater->StartUpdateSSFLBMXXAndSPXX(); }},
        {"AddOrUpdateCustomer", [&] { layer.Customers->AddOrUpdateCustomer("甲", "", "", "", "", "", ""); }},
    };
    const Lines goodsBefore = Goods({"SPID", "SPBM", "SSFLBM"});
    for (const auto& [operation, call] : cases) {
        try {
            call();
            ADD_FAILURE() << operation << " answered";
        } catch (const ENotSupported& error) {
            EXPECT_EQ(error.Message(), String{"不支持此操作："} + operation);
        }
    }
    EXPECT_EQ(Goods({"SPID", "SPBM", "SSFLBM"}), goodsBefore);
}

}  // namespace
}  // namespace kv::host
