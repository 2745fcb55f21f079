#include <gmock/gmock.h>

#include "platform/forms/Dialogs.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Scope.h"
#include "platform/tree/VirtualStringTree.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"

// A user adds a customer in the real module and host, changes it, exports it, and takes the file into another
// company. Each step is checked in the database.

namespace kv::host {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CustomerJourney : public Journey {
protected:
    CustomerJourney() : Journey{kCustomersView} {}
    TVirtualStringTree& List() { return Find<TVirtualStringTree>(view, "vstCustomerInfo"); }

    /// The stored customers of this name in a company, as "number|address|telephone|bank|account|remark".
    TStringDynArray StoredCustomers(const String& company, const String& name) {
        return Stored(
            "SELECT nsrsbh, address, telephone, bank, account, remark FROM customers "
            "WHERE company = ? AND name = ? ORDER BY id",
            company, name);
    }

    void SearchAndTick(const String& name) { Journey::SearchAndTick(List(), "edtKHXX", name, 1); }

    /// Every file dialog answers with this file.
    auto ChoosingFile(const String& fileName) {
        return ScopedValue{ChooseFile, [fileName](const TOpenDialog&) { return std::optional{fileName}; }};
    }

    const String home = host.Business().Store->Nsrsbh();
};

constexpr char kName[] = "南京松涛茶叶有限公司";

TEST_F(CustomerJourney, AddModifyExportAndImportIntoAnotherCompany) {
    // Added by keyboard: Tab goes from field to field.
    {
        const WhenModal edit{[](TForm& dialog) {
            Click(Find(dialog, "edtKHMC"));
            TypeText(kName);
            PressKey(VK_TAB);
            TypeText("91320100MA1XYZ001K");
            PressKey(VK_TAB);
            TypeText("南京市鼓楼区中山路1号 025-8888001");
            Click(Find(dialog, "btnSave"));
        }};
        Click(Find(view, "btnNewlyAdd"));
    }
    EXPECT_THAT(StoredCustomers(home, kName),
                ElementsAre("91320100MA1XYZ001K||南京市鼓楼区中山路1号 025-8888001|||"));

    // Modified: a remark added, the joined box left as it was.
    SearchAndTick(kName);
    {
        const WhenModal edit{[](TForm& dialog) {
            Click(Find(dialog, "mmoBZ"));
            TypeText("月结");
            Click(Find(dialog, "btnSave"));
        }};
        Click(Find(view, "btnModify"));
    }
    EXPECT_THAT(StoredCustomers(home, kName),
                ElementsAre("91320100MA1XYZ001K||南京市鼓楼区中山路1号 025-8888001|||月结"));
    EXPECT_EQ(std::ranges::count(told, "保存成功。"), 2);

    // Exported.
    // A name that the journey has not used yet, so that the export asks nothing.
    const String file = ScratchFile("客户导出.xls");
    ASSERT_FALSE(FileExists(file));
    ClickCell(List(), 0, 1);
    {
        const auto choice = ChoosingFile(file);
        Click(Find(view, "btnExportKH"));
    }
    EXPECT_TRUE(FileExists(file));
    EXPECT_THAT(told, Contains("客户信息导出成功,本次共导出1条客户记录。"));

    // Another company lists its own customers, and takes the exported one from the file.
    const auto companies = host.Business().Store->Companies();
    const auto other =
        std::ranges::find_if(companies, [&](const TCompany& company) { return company.Nsrsbh != home; });
    ASSERT_NE(other, companies.end());
    host.SwitchCompany(other->Nsrsbh);
    Pump();
    EXPECT_THAT(ColumnTexts(List(), 1), testing::Not(Contains(kName)));
    ASSERT_THAT(StoredCustomers(other->Nsrsbh, kName), ElementsAre());
    {
        const auto choice = ChoosingFile(file);
        Click(Find(view, "btnImport"));
    }
    EXPECT_THAT(told, Contains("本次成功导入客户:1条, 失败:0条"));
    // The file holds address and telephone as one text, which the import takes as the address.
    EXPECT_THAT(StoredCustomers(other->Nsrsbh, kName),
                ElementsAre("91320100MA1XYZ001K|南京市鼓楼区中山路1号 025-8888001||||月结"));
    EXPECT_THAT(ColumnTexts(List(), 1), Contains(kName));
    EXPECT_THAT(StoredCustomers(home, kName),
                ElementsAre("91320100MA1XYZ001K||南京市鼓楼区中山路1号 025-8888001|||月结"));
}

}  // namespace
}  // namespace kv::host
