/*
 * Runs imports of goods, customers and tax classes and reads the stored rows back, one text per
 * row with | between the fields. Sheets come from workbooks in the scratch folder or from literal
 * tables parsed in place. The counts an import gives and the messages it leaves in `warnings` are
 * checked beside the rows. Sample data is removed first, so a comparison can name the whole
 * content of a table.
 */
#include <fstream>

#include "tests/host/business/BusinessTest.h"

namespace kv::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Import : public BusinessTest {
protected:
    Import() { RemoveSamples(); }

    static String File(const char* name) { return FromWide((ScratchDir() / name).native()); }

    TImportCounts GoodsFrom(const char* name) {
        TImportCounts counts{-1, -1};
        business->Goods->ImportSPXX(File(name), counts.Succeeded, counts.Failed);
        return counts;
    }

    TImportCounts AddCustomers(std::wstring_view sheet) {
        return ImportCustomers(Store(), Store().Nsrsbh(), ParseLines(sheet, L'|'), imUpdate);
    }
};

TEST_F(Import, ReadsBothKindsOfWorkbookAndMakesNoDuplicates) {
    // The third pass reads the .xls again over its own rows; equal counts and the same three goods
    // show that known codes are updated.
    for (const char* name : {"goods.xls", "goods.xlsx", "goods.xls"}) {
        warnings.clear();
        EXPECT_EQ(GoodsFrom(name), (TImportCounts{3, 2})) << name;
        EXPECT_EQ(Goods({"SPBM", "SPMC", "SLV", "DJ", "HSJBZ", "SSFLBM", "SSFLMC", "YHSLVBZ"}),
                  (Lines{"0007|复印纸|0.13|23.5|1|1060105000000000000|纸制品|", "0008|白菜|0|3|0|||1",
                         "0009|没有编码|0.06|0|0|||"}));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("第 6 行：“税收分类编码”是超过 15 位的数字"),
                                          HasSubstr("第 7 行：“名称”含有 GBK 字符集以外的字符")));
    }
    TImportCounts counts;
    business->Customers->ImportKHXX(File("customers.xlsx"), counts.Succeeded, counts.Failed);
    EXPECT_EQ(counts, (TImportCounts{1, 1}));
    // 18 digits with zeros in front survive only as text; a double would keep neither the zeros
    // nor all the digits.
    EXPECT_EQ(Customers({"KHMC", "KHSH", "LXDZ"}), Lines{"甲公司|001234567890123456|北京 010-1"});
}

TEST_F(Import, RefusesAFileThatIsNoGoodsList) {
    EXPECT_THAT(RefusalOf([&] { GoodsFrom("customers.xlsx"); }), HasSubstr("没有“名称”列"));
    EXPECT_THAT(RefusalOf([&] { GoodsFrom("missing.xls"); }), HasSubstr("无法读取"));
    EXPECT_NE(RefusalOf([&] { GoodsFrom("truncated.xls"); }), "");
    EXPECT_EQ(Goods({"SPBM"}), Lines{});
}

TEST_F(Import, CountsAndExplainsABadRow) {
    AddGoods(L"编码|名称|税率\n1|原有|13%");
    // Each bad row stands third, below the headings and a good row, hence one success, one failure
    // and “第 3 行”. The good row may omit its rate because the item is already stored.
    for (const auto& [row, reason] : std::initializer_list<std::pair<WideString, String>>{
             {L"2||13%", "“名称”不能为空"},
             {L"2|新", "“税率”不能为空"},
             {L"2|新|130%", "“税率”应为"},
             {L"2|新|13%|十元", "“单价”不是数字"},
             {L"2|新|13%||也许", "“含税价标志”只能填"},
             {L"2|新|13%|||1.06E+18", "“税收分类编码”只能是数字"},
             {L"1|另一个|13%", "“编码”已被商品“原有”使用"},
             {L"1|原有|6%", "与第 2 行重复"}}) {
        EXPECT_EQ(AddGoods(L"编码|名称|税率|单价|含税价标志|税收分类编码\n1|原有\n" + row),
                  (TImportCounts{1, 1}));
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("第 3 行：" + reason)));
    }
    EXPECT_EQ(Goods({"SPMC", "SLV"}), Lines{"原有|0.13"});
}

TEST_F(Import, ReadsEveryWayToWriteARate) {
    // A bare 6 or 1 counts as percent and gives 0.06 or 0.01, while 0.09 is taken as it is. The
    // last three rates all store 0 and differ in YHSLVBZ: empty, 1 or 2.
    AddGoods(L"名称|税率\na|13%\nb|0.09\nc|6\nd|1\ne|1.5%\nf|零税率\ng|免税\nh|不征税");
    EXPECT_EQ(Goods({"SLV", "YHSLVBZ"}),
              (Lines{"0.13|", "0.09|", "0.06|", "0.01|", "0.015|", "0|", "0|1", "0|2"}));
}

TEST_F(Import, UpdatesFromFilledCellsOnly) {
    AddGoods(L"编码|名称|税率|单价|备注|税收分类编码|优惠类型\n1|书|免税|5|留着|1060201000000000000|免税");
    AddGoods(L"编码|名称|税率|单价|备注|税收分类编码\n1|书||6");
    EXPECT_EQ(Goods({"DJ", "BZ", "SSFLMC", "XSYHZC", "YHZCDM", "YHSLVBZ"}), Lines{"6|留着|图书|Y|免税|1"});
    // A filled rate of 13% ends the exemption, so its fields are cleared although this sheet has
    // no column for them.
    AddGoods(L"编码|名称|税率|税收分类编码\n1|书|13%|1060401000000000000");
    EXPECT_EQ(Goods({"SSFLMC", "XSYHZC", "YHZCDM", "YHSLVBZ"}), Lines{"文具|N||"});
}

TEST_F(Import, TakesAnExportedListBackUnchanged) {
    // The flag has to come from the two prices. At 13% a net 10 would be 11.30 with tax, so 10 and
    // 10 mean a price that includes it. Equal prices prove nothing at rate 0, or in row 4, where
    // 0.0113 rounds to 0.01.
    constexpr wchar_t kExported[] =
        L"编码|名称|税率|单价|含税单价\n1|含税|0.13|10|10\n2|不含|0.13|10|11.30\n3|免|0|10|10\n4|微|0.13|0.01|0.01";
    AddGoods(kExported);
    EXPECT_EQ(Goods({"HSJBZ"}), (Lines{"1", "0", "0", "0"}));
    AddGoods(L"编码|名称|税率|含税价标志\n3|免|不征税|是");
    // Row 3 now has the flag and 不征税; the list states neither, so it must not reset them.
    AddGoods(kExported);
    EXPECT_EQ(Goods({"HSJBZ", "YHSLVBZ"}), (Lines{"1|", "0|", "1|2", "0|"}));
}

TEST_F(Import, RecognisesCustomersByNameAndNumber) {
    business->Customers->AddCustomer("甲", "001", "010-1", "北京", "工行", "62", "老客户");
    business->Customers->AddCustomer("乙", "", "", "", "", "", "");
    // The second round must find the rows of the first and add none. 北京010-1 equals the stored
    // address and phone run together, so they stay split; 建行63 differs from the stored bank and
    // goes whole into KHKH.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(
            AddCustomers(L"客户名称|客户税号|地址电话|开户行及账号\n甲|001|北京010-1|建行63\n甲|009\n乙|002"),
            (TImportCounts{3, 0}));
    EXPECT_EQ(AddCustomers(L"客户名称|备注\n乙|后补"), (TImportCounts{1, 0}));
    EXPECT_EQ(Customers({"KHMC", "KHSH", "LXDZ", "LXDH", "KHKH", "KHZH", "BZ"}),
              (Lines{"甲|001|北京|010-1|建行63||老客户", "乙|002|||||后补", "甲|009|||||"}));
}

TEST_F(Import, FetchesFromTheMachineWithoutUndoingEdits) {
    business->Goods->GetBillingMachineGoodsInfo();
    AddGoods(L"编码|名称|单价\nKP001|热敏打印纸|3");
    business->Goods->GetBillingMachineGoodsInfo();
    EXPECT_EQ(Goods({"SPBM", "DJ"}), (Lines{"KP001|3", "KP002|16.9", "KP003|800"}));

    const auto fetchCustomers = [this] { business->Customers->GetBillingMachineKHInfo(); };
    const auto file = Store().MachineCustomersFile(kSampleTrader);
    std::ofstream{file, std::ios::app} << "\tno name\n";
    EXPECT_THAT(RefusalOf(fetchCustomers), HasSubstr("1 行有误"));
    std::filesystem::remove(file);
    EXPECT_THAT(RefusalOf(fetchCustomers), HasSubstr("不存在"));
    EXPECT_EQ(Customers({"KHID"}), Lines{});

    Store().SelectCompany(kSampleRestaurant);
    fetchCustomers();
    EXPECT_EQ(Customers({"KHID"}).size(), 2u);
}

TEST_F(Import, UpdatesTheTaxClassesWholeOrNotAtAll) {
    const auto update = [this] {
        EXPECT_TRUE(business->TaxClassUpdater->UpdateGoodsTaxClassCodingInfo(true));
    };
    const auto available = [this](const String& keyword) {
        return Rows(business->Goods->GetGoodsTaxClassInfo("", keyword, "N", "Y"), {"SPMC"});
    };
    EXPECT_EQ(available("台灯"), Lines{});
    update();
    EXPECT_EQ(available("台灯"), Lines{"照明器具"});

    // The temporary stream closes the file at the end of the statement, before `update` reads it.
    std::ofstream{Store().BureauFile()} << ToUtf8("编码\t名称\n1\t唯一\nx\t坏行\n");
    EXPECT_THAT(RefusalOf(update), HasSubstr("第 3 行"));
    EXPECT_EQ(available("台灯"), Lines{"照明器具"});

    std::ofstream{Store().BureauFile()} << ToUtf8("编码\t名称\n1\t唯一\n");
    update();
    EXPECT_EQ(available(""), Lines{"唯一"});
    EXPECT_EQ(business->Goods->GetGoodsTaxClassInfo("", "台灯", "", "N")->RecordCount(), 1);
}

}  // namespace
}  // namespace kv::host
