#include "host/business/QueryCondition.h"
#include "tests/host/business/BusinessTest.h"

namespace kv::host {
namespace {

using testing::HasSubstr;

constexpr char kPaper[] = "1060105000000000000";
constexpr char kBooks[] = "1060201000000000000";
constexpr char kRetired[] = "1090599000000000000";

class Catalogue : public BusinessTest {
protected:
    Catalogue() { RemoveSamples(); }

    static Ref<IQN_JCXX_SPXX> Record(const String& code, const String& name, const String& classCode = "") {
        const auto record = MakeRef<TQN_JCXX_SPXX>();
        record->SetSPBM(code);
        record->SetSPMC(name);
        record->SetSSFLBM(classCode);
        return record;
    }

    TIntegerDynArray Ids() {
        TIntegerDynArray ids;
        for (const String& id : Goods({"SPID"})) ids.push_back(TryStrToInt(id).value());
        return ids;
    }

    Ref<IGoodsManager> manager = business->Goods;
};

TEST_F(Catalogue, StoresEveryValueOfARecordForItsCompanyOnly) {
    const auto record = Record(manager->GenerateGoodsCode(), "书'); --", kBooks);
    record->SetGGXH("精装");
    record->SetJLDW("本");
    record->SetDJ(0.1);
    record->SetHSJBZ(1);
    record->SetBZ("两\r\n行");
    record->SetSSFLMC("图书");
    record->SetXSYHZC("Y");
    record->SetYHZCDM("免税");
    record->SetYHSLVBZ("1");
    manager->SaveSPXXToDB(record, omAdd);
    EXPECT_THAT(RefusalOf([&] { manager->SaveSPXXToDB(record, omAdd); }), HasSubstr("已存在"));
    EXPECT_TRUE(manager->CheckIsExistsGoods("0001"));
    EXPECT_EQ(manager->GenerateGoodsCode(), "0002");
    const TIntegerDynArray ids = Ids();

    Store().SelectCompany(kSampleRestaurant);
    EXPECT_FALSE(manager->CheckIsExistsGoods("0001"));
    manager->DeleteGoodsInfo(ids);
    Store().SelectCompany(kSampleTrader);
    Restart();
    EXPECT_EQ(
        Goods({"SPMC", "GGXH", "JLDW", "DJ", "SLV", "HSJBZ", "BZ", "SSFLMC", "XSYHZC", "YHZCDM", "YHSLVBZ"}),
        Lines{"书'); --|精装|本|0.1|0|1|两\r\n行|图书|Y|免税|1"});

    manager->DeleteGoodsInfo(ids);
    EXPECT_THAT(RefusalOf([&] { manager->SaveSPXXToDB(record, omModify); }), HasSubstr("已被删除"));
}

TEST_F(Catalogue, KeepsWhatTheDialogCouldNotShowUntilTheClassChanges) {
    const auto record = Record("1", "书", kBooks);
    record->SetXSYHZC("Y");
    record->SetYHZCDM("地方优惠");
    record->SetBWSPFLBM("old");
    manager->SaveSPXXToDB(record, omAdd);
    const TIntegerDynArray ids = Ids();

    record->SetYHZCDM("");
    manager->SaveSPXXToDB(record, omModify);
    EXPECT_EQ(Goods({"YHZCDM", "BWSPFLBM"}), Lines{"地方优惠|old"});
    record->SetSSFLBM(kPaper);
    manager->SaveSPXXToDB(record, omModify);
    EXPECT_EQ(Goods({"YHZCDM", "BWSPFLBM"}), Lines{"|"});
    EXPECT_EQ(Ids(), ids);
}

TEST_F(Catalogue, SearchesForWholeCharactersTakenLiterally) {
    // The second byte of 琞 is a backslash, and that of 丄 is an A.
    AddGoods(L"编码|名称|税率\n1|100%棉|0\n2|a_b|0\n3|aXb\\|0\n4|丄琞|0");
    for (const auto& [search, found] : std::initializer_list<std::pair<String, Lines>>{
             {"%", {"1"}}, {"a_", {"2"}}, {"A", {"2", "3"}}, {"\\", {"3"}}, {"琞", {"4"}}, {"'", {}}})
        EXPECT_EQ(Goods({"SPBM"}, search), found) << search;
}

TEST_F(Catalogue, FiltersByEachCondition) {
    AddGoods(
        ToWide(Format("编码|名称|税率|规格型号|单位|备注|税收分类编码|优惠类型\n"
                      "1|纸|13%%|A4|包||%s\n2|书|免税||本|旧|%s|免税\n3|呼机|16%%||台||%s\n4|杂物|13%%",
                      kPaper, kBooks, kRetired)));
    const auto found = [&](auto setter, const auto& value) {
        const auto condition = MakeRef<TQueryCondition>();
        (*condition.*setter)(value);
        return Rows(manager->GetGoodsInfoByConditions(condition), {"SPBM"});
    };
    using C = TQueryCondition;
    EXPECT_EQ(found(&C::SetSPBMorSPMC, ""), (Lines{"1", "2", "3", "4"}));
    EXPECT_EQ(found(&C::SetGGXH, "a4"), Lines{"1"});
    EXPECT_EQ(found(&C::SetJLDW, "台"), Lines{"3"});
    EXPECT_EQ(found(&C::SetBZ, "旧"), Lines{"2"});
    EXPECT_EQ(found(&C::SetSLV, 0.13), (Lines{"1", "4"}));
    EXPECT_EQ(found(&C::SetSLV, 0.0), Lines{"2"});
    EXPECT_EQ(found(&C::SetSSFLBMorSSFLMC, "图书"), Lines{"2"});
    EXPECT_EQ(found(&C::SetXSYHZC, "N"), (Lines{"1", "3", "4"}));
    EXPECT_EQ(found(&C::SetYHLX, "免税"), Lines{"2"});
    EXPECT_EQ(found(&C::SetFMQK, fmqkCoded), (Lines{"1", "2"}));
    EXPECT_EQ(found(&C::SetFMQK, fmqkNotCoded), Lines{"4"});
    EXPECT_EQ(found(&C::SetFMQK, fmqkInvalid), Lines{"3"});
}

TEST_F(Catalogue, TellsARetiredClassFromAnEmptyTable) {
    bool isEmpty = false;
    EXPECT_TRUE(manager->CheckTaxClassIsEnable(kPaper, isEmpty));
    EXPECT_FALSE(manager->CheckTaxClassIsEnable(kRetired, isEmpty) || isEmpty);
    EXPECT_THAT(Rows(manager->GetDiscountKinds(), {"YHZCMC"}), testing::IsSupersetOf({"免税", "先征后退"}));
    EXPECT_EQ(manager->GetDiscountKindsBySSFLBM(kBooks), "免税、先征后退");
    Store().Database.Execute("DELETE FROM tax_classes");
    manager->CheckTaxClassIsEnable(kPaper, isEmpty);
    EXPECT_TRUE(isEmpty);
}

TEST_F(Catalogue, SuggestsWithAllThreeMatchStates) {
    AddGoods(ToWide(Format("名称|税率|税收分类编码\n自家叫法|13%%|%s", kPaper)));
    EXPECT_EQ(Rows(manager->GetIntelligentCodeByGoodsName(
                       {"机械键盘", "折叠电脑桌", "自家叫法", "打印机色带", "商务笔记本", "寻呼机"}),
                   {"SPFLMC", "PPZT"}),
              (Lines{"计算机外部设备|0", "家具|0", "纸制品|0", "计算机外部设备|1", "文具|1", "|2"}));
    EXPECT_EQ(Rows(manager->GetTaxClassDataSetByGoodsName("折叠电脑桌"), {"SPMC", "ZZSSL"}),
              (Lines{"家具|0.13", "电子计算机|0.13"}));
    EXPECT_EQ(Rows(manager->GetGoodsTaxCodeInfoByGoodsName("硒", kBooks), {"SPFLMC", "XSYHBZ"}),
              (Lines{"图书|Y", "打印耗材|N"}));
}

TEST_F(Catalogue, CodesByNameOnlyWhatHasNoCode) {
    AddGoods(ToWide(
        Format("编码|名称|税率|税收分类编码\n1|本子|0\n2|本子|13%%\n3|本子|13%%|%s\n4|别的|0", kPaper)));
    EXPECT_EQ(manager->GetUnassignedCodeHwmcList(), (Lines{"本子", "别的"}));
    const auto accepted = Record("", "本子", kBooks);
    accepted->SetSSFLMC("图书");
    accepted->SetXSYHZC("Y");
    accepted->SetYHZCDM("免税、先征后退");
    accepted->SetYHSLVBZ("1");
    manager->SaveIntelligentCodeGoodsInfo({accepted});
    EXPECT_EQ(Goods({"SSFLMC", "SLV", "YHZCDM", "YHSLVBZ"}),
              (Lines{"图书|0|免税|1", "图书|0.13|免税|", "纸制品|0.13||", "|0||"}));
}

TEST_F(Catalogue, CodesABatchWholeOrNotAtAll) {
    AddGoods(L"名称|税率\n房租|免税");
    const int id = Ids()[0];
    EXPECT_NE(RefusalOf([&] { manager->BatchAssignCode({id, id + 1}, kPaper, "纸制品", "", "01"); }), "");
    EXPECT_EQ(Goods({"SSFLBM"}), Lines{""});
    manager->BatchAssignCode({id}, "304", "住房租赁服务", "按5%简易征收减按1.5%计征", "01");
    EXPECT_EQ(Goods({"SLV", "XSYHZC", "YHSLVBZ", "BWSPFLBM"}), Lines{"0.015|Y||"});
}

TEST_F(Catalogue, GivesExternalCodesUnderApplicationType05) {
    Store().SelectCompany(kSampleRestaurant);
    AddGoods(ToWide(Format("名称|税率|税收分类编码\n甲|13%%|%s\n乙|13%%", kPaper)));
    EXPECT_EQ(manager->GetUnassignedCodeHwmcList(), (Lines{"甲", "乙"}));
    manager->SaveIntelligentCodeGoodsInfo({Record("", "甲", kPaper)});
    manager->BatchAssignCode(Ids(), kPaper, "纸制品", "", "05");
    EXPECT_EQ(Goods({"BWSPFLBM"}), (Lines{String{kPaper} + "01", String{kPaper} + "02"}));
    EXPECT_EQ(manager->GetUnassignedCodeHwmcList(), Lines{});
    String code;
    EXPECT_TRUE(
        manager->AddBWCustomSSFLBM(kPaper, "丙", "", "", "", "", "0", "0", "", "0.13", "", "0", code));
    EXPECT_EQ(code, String{kPaper} + "03");
}

using CustomerList = BusinessTest;

TEST_F(CustomerList, AddsChangesFindsAndDeletes) {
    RemoveSamples();
    const auto manager = business->Customers;
    manager->AddCustomer("甲", "001", "010-1", "北京", "工行", "62", "");
    manager->AddCustomer("乙", "002", "", "", "", "", "");
    const Lines ids = Customers({"KHID"});
    EXPECT_EQ(Rows(manager->GetCustomer("001", "甲"), {"KHID"}), Lines{ids[0]});
    EXPECT_TRUE(manager->GetCustomer("002", "甲")->IsEmpty());
    EXPECT_THAT(RefusalOf([&] { manager->UpdateCustomer(ids[1], "甲", "001", "", "", "", "", ""); }),
                HasSubstr("已存在"));
    EXPECT_TRUE(manager->UpdateCustomer(ids[0], "甲", "001", "021-2", "上海", "工行", "62", "搬家"));
    for (const char* search : {"甲", "001", "上海", "021"})
        EXPECT_EQ(Customers({"LXDZ", "LXDH", "BZ"}, search), Lines{"上海|021-2|搬家"}) << search;

    manager->DeleteCustomerInfo({ids[0]});
    EXPECT_EQ(Customers({"KHMC"}), Lines{"乙"});
    EXPECT_THAT(RefusalOf([&] { manager->UpdateCustomer(ids[0], "甲", "", "", "", "", "", ""); }),
                HasSubstr("已被删除"));
}

}  // namespace
}  // namespace kv::host
