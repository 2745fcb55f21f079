/*
 * Checks what the database file holds after restarts, refused starts and a killed import, and that
 * rows and tables keep their values in memory. The fixture reads the file's raw bytes beside the
 * store, so a failed start can be shown to have changed nothing. Tests that overwrite the file or
 * measure its size release `business` first, because an open store still has a hold on it.
 */
#include <fstream>

#include "host/business/Table.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Handle.h"
#include "tests/host/business/BusinessTest.h"

namespace kv::host {
namespace {

using testing::HasSubstr;
using testing::Not;

class Storage : public BusinessTest {
protected:
    std::string Bytes() const {
        std::ifstream stream{file, std::ios::binary};
        return {std::istreambuf_iterator{stream}, {}};
    }

    /// Why a start fails, which must leave the file as it was.
    String StartFailure() {
        const std::string before = Bytes();
        const String reason = RefusalOf([this] { Restart(); });
        // Compared inside EXPECT_TRUE so that a failure prints the reason and not two whole
        // databases.
        EXPECT_TRUE(Bytes() == before) << reason;
        return reason;
    }

    const std::filesystem::path file = folder / TStore::kDatabaseName;
};

TEST_F(Storage, HasSamplesOnTheFirstStartOnly) {
    EXPECT_EQ(warnings, Lines{});
    EXPECT_EQ(business->Accounts->GetCount(), 2);
    EXPECT_EQ(Goods({"SPID"}).size(), 30u);
    RemoveSamples();
    Restart();
    EXPECT_EQ(Goods({"SPID"}), Lines{});
}

TEST_F(Storage, KeepsSettingsOverARestartEachWhereItBelongs) {
    const Lines details{"SQRDZ", "KPRMC", "SQRMC", "FHR", "KHHJZH"};
    const Lines otherDetails = Rows(business->BasicInfo->GetBasicInfo(), details);
    EXPECT_FALSE(business->BasicInfo->GetGoodsListPrintParameters());
    business->BasicInfo->SaveKPCYXX(kSampleRestaurant, "", "地址", "甲", "乙", "丙", "银行");
    business->BasicInfo->UpdateBillTypeInfo("Y", 9999.99, 2);
    business->Goods->SetTaxClassEnableState(false);
    business->TaxClassUpdater->SetLatestUpdateTime("2024-05-06 07:08:09");
    EXPECT_TRUE(business->Accounts->SetWDMC(kSampleRestaurant, " 二楼 "));
    EXPECT_FALSE(business->Accounts->SetWDMC("nobody", "二楼"));
    business->UserStorage->AddStorage("PrintInfoSet")->SetValue("OffSetX", "-12");
    business->UserStorage->FindStorage("PrintInfoSet")->SetValue("PrintSalesListAfterIssued", "True");
    EXPECT_EQ(Rows(business->BasicInfo->GetBasicInfo(), details), otherDetails);
    Store().SelectCompany(kSampleRestaurant);

    Restart();
    EXPECT_EQ(business->BasicInfo->GetIssueBasicInfo()->GetAppType(), "05");
    EXPECT_EQ(Rows(business->BasicInfo->GetBasicInfo(), details), Lines{"地址|甲|乙|丙|银行"});
    const auto limits = business->BasicInfo->GetBillTypeInfo();
    // A limit that was never saved is null, which the row texts below show as empty, and not 0.
    EXPECT_TRUE(limits->FieldByName("DJKPXE")->IsNull());
    EXPECT_EQ(Rows(limits, {"FPLXDM", "DJKPXE"}), (Lines{"0|", "2|9999.99", "51|"}));
    EXPECT_FALSE(business->Goods->GetTaxClassEnableState());
    EXPECT_EQ(business->TaxClassUpdater->GetLatestUpdateTime(), "2024-05-06 07:08:09");
    EXPECT_EQ(business->Accounts->GetAccount(1)->GetKPJMC(), " 二楼 ");
    EXPECT_EQ(business->BasicInfo->GetGoodsListPrintParameters()->GetOffSetX(), -12);
    EXPECT_TRUE(business->BasicInfo->GetGoodsListPrintParameters()->GetPrintSalesListAfterIssued());
}

TEST_F(Storage, NeverHoldsAPasswordInTheClear) {
    const auto stored = [this] {
        return Rows(business->BasicInfo->GetThirdpartyAppInfo(kSampleTrader),
                    {"KPXTLX", "DLZH", "DLMM", "KL", "SKPMM"});
    };
    business->BasicInfo->SaveKPXTXX(kSampleTrader, "", "", "operator", "secret-1", "secret-口令", "secret-3");
    Restart();
    EXPECT_EQ(stored(), Lines{"01|operator|secret-1|secret-口令|secret-3"});
    // The account name is found in the raw bytes, which shows that the search for "secret", the
    // start of all three passwords, would find one stored as plain text.
    EXPECT_NE(Bytes().find("operator"), String::npos);
    EXPECT_EQ(Bytes().find("secret"), String::npos);

    // Two bytes that cannot be decrypted read as an empty password with one warning; the other two
    // must still come through.
    Store().Database.Execute("UPDATE companies SET password = x'0102'");
    EXPECT_EQ(stored(), Lines{"01|operator||secret-口令|secret-3"});
    EXPECT_THAT(warnings, testing::ElementsAre(Not(HasSubstr("secret"))));
}

TEST_F(Storage, RefusesWhileAnotherProgramHoldsTheLockAndWorksAfterwards) {
    TDatabase other{file};
    other.Execute("BEGIN EXCLUSIVE");
    EXPECT_THAT(RefusalOf([&] { business->Goods->DeleteGoodsInfo({1}); }), HasSubstr("占用"));
    EXPECT_THAT(StartFailure(), HasSubstr("占用"));
    other.Execute("ROLLBACK");
    Restart();
    EXPECT_EQ(Goods({"SPID"}).size(), 30u);
}

TEST_F(Storage, LeavesADamagedFileAlone) {
    business.reset();
    const std::string sound = Bytes();
    constexpr std::size_t kPage = 4096;
    // The last case fills bytes 12288 to 16383, the fourth page, and leaves the file's header
    // intact, so a start that looked no further than the header would accept it.
    for (const std::string& damaged :
         {std::string{"This is no database at all."}, sound.substr(0, sound.size() / 2),
          std::string{sound}.replace(3 * kPage, kPage, kPage, '\x55')}) {
        std::ofstream{file, std::ios::binary} << damaged;
        EXPECT_THAT(StartFailure(), HasSubstr("损坏"));
    }
}

TEST_F(Storage, LeavesAFileOfAnotherVersionOrProgramAlone) {
    TDatabase{file}.Execute("PRAGMA user_version = 2");
    EXPECT_THAT(StartFailure(), HasSubstr("其他版本"));
    // The version is still 2 here, so the answer “不是本程序” also shows that the program's mark is
    // judged before the version.
    TDatabase{file}.Execute("PRAGMA application_id = 0");
    EXPECT_THAT(StartFailure(), HasSubstr("不是本程序"));
}

TEST_F(Storage, SaysAtTheStartThatItCannotWrite) {
    // An open store would clash with the handle below, which lets others read the file but not
    // write to it. `StartFailure` can therefore still compare the bytes.
    business.reset();
    {
        // Unlike a permission, these two also stop an administrator.
        const KernelHandle readOnly{
            CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
        EXPECT_THAT(StartFailure(), HasSubstr("只读"));
    }
    // SQLite needs this name for its rollback journal; a directory in its place keeps any change
    // from starting.
    std::filesystem::create_directory(file.native() + L"-journal");
    EXPECT_THAT(StartFailure(), HasSubstr("只读"));
    EXPECT_THAT(RefusalOf([&] {
                    TBusiness{file / "below a file", nullptr};
                }),
                HasSubstr("无法创建数据文件夹"));
}

TEST_F(Storage, HasNothingOfAnImportThatWasKilled) {
    constexpr wchar_t kRole[] = L"KV_DIES_IN_IMPORT";
    constexpr UINT kKilled = 42;
    // The test runs itself as a second process, and this branch is the child's part. With no
    // buffer the call returns the length needed, so anything but 0 means that the variable is set.
    if (GetEnvironmentVariableW(kRole, nullptr, 0)) {
        // The last row is bad, and its warning the moment to die. By then the file itself has been written
        // to.
        WideString sheet = L"编码|名称|税率\n";
        for (int row = 0; row < 3000; ++row) sheet += L"K" + std::to_wstring(row) + L"|商品|13%\n";
        // TerminateProcess runs no destructors, so the open transaction is neither committed nor
        // rolled back.
        TStore store{folder, [](const String&) { TerminateProcess(GetCurrentProcess(), kKilled); }};
        // With room for 10 pages SQLite has to write changed pages to the file before the commit;
        // otherwise the kill would leave nothing to undo.
        store.Database.Execute("PRAGMA cache_size = 10");
        ImportGoods(store, kSampleTrader, ParseLines(sheet + L"K|商品|无", L'|'), imUpdate);
        FAIL();
    }
    const Lines before = Goods({"SPBM"});
    business.reset();
    const auto size = std::filesystem::file_size(file);

    WideString command =
        L'"' + ToWide(ModulePathOf(nullptr)) + L"\" --gtest_brief=1 --gtest_filter=*WasKilled";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    SetEnvironmentVariableW(kRole, L"1");
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                               nullptr, &startup, &child));
    // The child got its copy of the environment when it was created. Left set, the variable would
    // send a repeated run of this test in the parent into the child's branch.
    SetEnvironmentVariableW(kRole, nullptr);
    const KernelHandle process{child.hProcess}, thread{child.hThread};
    WaitForSingleObject(process.Get(), INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.Get(), &status);
    ASSERT_EQ(status, kKilled);
    // Growth proves that uncommitted rows had reached the file, which the restart then has to roll
    // back.
    ASSERT_GT(std::filesystem::file_size(file), size);

    Restart();
    EXPECT_EQ(Goods({"SPBM"}), before);
}

TEST_F(Storage, GivesRowsThatOutliveTheirDataSet) {
    auto data = business->Goods->GetGoodsInfoByCodeOrName("0001");
    EXPECT_THROW(data->GetRow(1), EListError);
    EXPECT_FALSE(data->FieldByName("NOTHING"));
    EXPECT_EQ(data->GetField(1)->GetFieldName(), "SPBM");
    const auto row = data->GetRow(0);
    // Both the data set and the store go before the row is read, so the row must hold its own
    // values and field names.
    data = nullptr;
    business.reset();
    EXPECT_EQ(row->FieldByName("spmc")->AsString(), "A4复印纸");
    EXPECT_EQ(row->GetStringValue("SLV"), "0.13");
    EXPECT_EQ(row->GetFloatValue("DJ"), 23.5);
    EXPECT_TRUE(row->GetBooleanValue("HSJBZ"));
    EXPECT_EQ(row->FieldByName("HSJBZ")->AsInteger(), 1);
}

TEST(Table, KeepsTextsOfAnyLengthAcrossItsBlocks) {
    // Lengths run from 0 to 1499, with a million characters at row 500, and the letter changes
    // with the row: row 27 is 27 times "b". A text taken from a neighbouring row would differ.
    const auto textOf = [](int row) { return String(row == 500 ? 1'000'000 : row, 'a' + row % 26); };
    TTable table{{"BEFORE", "TEXT", "AFTER"}};
    for (int row = 0; row < 1500; ++row) table.AddRow(row + 0.5, textOf(row), "尾");
    for (int row = 0; row < 1500; ++row)
        ASSERT_TRUE(table.Number(row, 0) == row + 0.5 && table.Text(row, 1) == textOf(row) &&
                    table.Text(row, 2) == "尾")
            << row;
    EXPECT_TRUE(table.IsNull(1500, 0));
}

}  // namespace
}  // namespace kv::host
