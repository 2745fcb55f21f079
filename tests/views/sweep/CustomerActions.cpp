/*
 * Lists the sweep's actions for the customer list and for the dialog that adds or edits one
 * customer. Most list entries start from OpenCustomers, which fills the list with three customers
 * and ticks two of them, and then press one button. Adding, changing, importing and synchronising
 * also expect QueryCustomer() besides their own call, because the list is read again afterwards.
 * The dialog is used both from within the list, as a modal window, and alone.
 */
#include "platform/rtl/Files.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"
#include "tests/views/sweep/Sweep.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_CustomerInfoManage.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

namespace kv {
namespace {

using Customers = TfrmCustomerInfoManage;
using EditCustomer = TfrmEditCustomerInfo;

// The three rows differ on purpose: k2 has nearly all its fields empty, and k3 alone carries a
// remark.
Ref<IDataSet> ThreeCustomers() {
    return MakeDataSet({"KHID", "KHMC", "KHSH", "LXDZ", "LXDH", "KHKH", "KHZH", "BZ"},
                       {{"k1", "丙公司", "91", "北京", "010", "工行", "622", ""},
                        {"k2", "丁公司", "92", "", "", "", "", ""},
                        {"k3", "戊商行", "93", "上海", "021", "", "", "老客户"}});
}

/// The list of three customers, with the first and the last ticked when the list has them.
Customers& OpenCustomers(TStage& stage) {
    // The answer has to be there before the view is shown, since showing it runs the query.
    stage.host.Answer("QueryCustomer", ThreeCustomers());
    Customers& view = stage.Show<Customers>();
    // Ticking rows 0 and 2 leaves a gap, so deletion must name k1 and k3 and skip k2. A list that
    // came up empty gets no ticks, and the actions then run without a selection.
    for (const int row : {0, 2})
        if (row < static_cast<int>(view.List->Nodes().size())) ClickCell(*view.List, row, 0);
    return view;
}

/// Saves whatever the dialog holds; a dialog that stays open must still hold what was typed.
void SaveInDialog(TForm& form) {
    auto& dialog = dynamic_cast<EditCustomer&>(form);
    // Read before the click, to compare with the field afterwards. A result of mrNone means that
    // the save did not close the dialog, and only then must the text still be there.
    const String typed = dialog.edtKHMC->GetText();
    Click(*dialog.btnSave);
    if (dialog.ModalResult == mrNone) {
        EXPECT_EQ(dialog.edtKHMC->GetText(), typed);
    }
}

// Row 2 is k3, the id that the dialog's update is expected to carry.
Ref<IDataRow> StoredCustomer() {
    return ThreeCustomers()->GetRow(2);
}

}  // namespace

std::vector<TSweptAction> CustomerActions() {
    return {
        {"客户 查询",
         [](TStage& stage) {
             OpenCustomers(stage);
             // Typed in the setup, so the action is the button alone. The text becomes the
             // argument of the query, which is empty in the other entries.
             Retype(*stage.As<Customers>().edtKHXX, "丙");
         },
         [](TStage& stage) { Click(*stage.As<Customers>().btnSearch); }, "QueryCustomer(丙)"},
        {"客户 换公司",
         [](TStage& stage) {
             OpenCustomers(stage);
             // Changed only after the list was filled for the earlier company, so the refresh
             // finds a difference.
             stage.host.Nsrsbh = "91110000000000002B";
         },
         [](TStage& stage) { stage.HostCalls([&] { stage.As<Customers>().RefreshCompany(); }); },
         "QueryCustomer()"},
        {"客户 显示",
         [](TStage& stage) {
             OpenCustomers(stage);
             // The company changes while the form is hidden and nobody calls RefreshCompany, so
             // showing it again has to run the query.
             stage.form->Hide();
             stage.host.Nsrsbh = "91110000000000002B";
         },
         [](TStage& stage) { stage.ShowAgain(); }, "QueryCustomer()"},
        {"客户 删除", OpenCustomers, [](TStage& stage) { Click(*stage.As<Customers>().btnDelete); },
         "DeleteCustomerInfo([k1, k3])"},
        {"客户 同步开票机", OpenCustomers, [](TStage& stage) { Click(*stage.As<Customers>().btnSynKPJKH); },
         "QueryCustomer()", "ShowInfo(开票机客户信息获取成功。)", "GetBillingMachineKHInfo()"},
        {"客户 导入",
         [](TStage& stage) {
             OpenCustomers(stage);
             // Takes the place of the user's choice of a file; the same name is expected as the
             // argument of ImportKHXX.
             stage.chosenFile = "a.xlsx";
         },
         [](TStage& stage) { Click(*stage.As<Customers>().btnImport); }, "QueryCustomer()",
         "ShowInfo(本次成功导入客户", "ImportKHXX(a.xlsx"},
        {"客户 导出",
         [](TStage& stage) {
             OpenCustomers(stage);
             stage.chosenFile = ScratchFile("sweep.xls");
         },
         [](TStage& stage) { Click(*stage.As<Customers>().btnExportKH); }, "ShowInfo(客户信息导出成功",
         "ShowInfo(客户信息导出成功"},
        {"客户 下载模板",
         [](TStage& stage) {
             // The template is looked for under the host's root. The root is moved to a scratch
             // folder, where Res must exist before the file can be written. Its content need not
             // be a real workbook, as it is only saved under another name.
             stage.host.AppRootPath = ScratchFile("sweep");
             ForceDirectories(ScratchFile("sweep\\Res"));
             WriteFileBytes(ScratchFile("sweep\\Res\\客户信息导入模板.xls"), "template");
             OpenCustomers(stage);
             stage.chosenFile = ScratchFile("模板.xls");
         },
         [](TStage& stage) { Click(*stage.As<Customers>().lblDownLoadTemplet); }, "ShowInfo(模板文件保存成功",
         "ShowInfo(模板文件保存成功"},
        {"客户 新增", OpenCustomers,
         [](TStage& stage) {
             // Armed before the click on btnNewlyAdd, which opens the dialog and returns after it
             // has closed.
             const WhenModal add{[](TForm& form) {
                 Retype(*dynamic_cast<EditCustomer&>(form).edtKHMC, "己公司");
                 SaveInDialog(form);
             }};
             Click(*stage.As<Customers>().btnNewlyAdd);
         },
         "QueryCustomer()", "ShowInfo(保存成功。)", "AddCustomer(己公司"},
        {"客户 修改", OpenCustomers,
         [](TStage& stage) {
             Customers& view = stage.As<Customers>();
             // Without a ticked row, no dialog comes up.
             std::optional<WhenModal> change;
             // The optional keeps the handler alive beyond this condition until the click is over.
             // Two rows are ticked, but the expected update is for k1, the first of them.
             if (view.List->SelectedCount() > 0) change.emplace(SaveInDialog);
             Click(*view.btnModify);
         },
         "QueryCustomer()", "ShowInfo(保存成功。)", "UpdateCustomer(k1"},
        {"客户 全选", OpenCustomers, [](TStage& stage) { Click(*stage.As<Customers>().chkSelectAll); },
         nullptr, nullptr, nullptr, false,
         [](TStage& stage) {
             // Ticked, and the second time not: the rows follow the box.
             const Customers& view = stage.As<Customers>();
             // The setup leaves two rows ticked, so neither 3 nor 0 can be met without the box
             // having acted.
             return view.List->SelectedCount() == (view.chkSelectAll->GetChecked() ? 3 : 0);
         }},
        {"客户对话框 取消",
         [](TStage& stage) {
             stage.Show<EditCustomer>([](EditCustomer& dialog) { dialog.EditCustomer(*StoredCustomer()); });
         },
         [](TStage& stage) { Click(*stage.As<EditCustomer>().btnClose); }, nullptr, nullptr, nullptr, false,
         [](TStage& stage) { return stage.form->ModalResult == mrCancel; }},
        {"客户对话框 新增",
         [](TStage& stage) {
             // Shown without a call of EditCustomer, the dialog holds no stored customer, so
             // saving adds one. The entry after this one loads k3 first, and the same button then
             // updates it.
             stage.Show<EditCustomer>();
             Retype(*stage.As<EditCustomer>().edtKHMC, "己公司");
         },
         [](TStage& stage) { Click(*stage.As<EditCustomer>().btnSave); }, "AddCustomer(己公司",
         "ShowInfo(保存成功。)"},
        {"客户对话框 修改",
         [](TStage& stage) {
             stage.Show<EditCustomer>([](EditCustomer& dialog) { dialog.EditCustomer(*StoredCustomer()); });
             // Only the remark is changed. The id in UpdateCustomer(k3 comes from the row given to
             // the dialog.
             Retype(*stage.As<EditCustomer>().mmoBZ, "新备注");
         },
         [](TStage& stage) { Click(*stage.As<EditCustomer>().btnSave); }, "UpdateCustomer(k3",
         "ShowInfo(保存成功。)"},
    };
}

}  // namespace kv
