/*
 * Fills the shared catalogue screen with customers: it supplies the texts, the columns and the
 * calls to the customer manager. Searches, reloads and accepted edits all go through
 * QueryCustomers, which hands its result to ShowRows. The list and the export build their joined
 * columns with the same two helpers, so they show the same text.
 */
#include "views/customers/f_Kelvora_QN_UIJCXX_CustomerInfoManage.h"

#include "framework/list/TickedRows.h"
#include "framework/services/ServiceHelpers.h"
#include "platform/rtl/ClassInfo.h"
#include "resources/columns/CustomerColumns.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

namespace kv {
namespace {

constexpr TCatalogueTexts kTexts{
    .SearchHint = "名称/税号/地址/电话",
    .NothingToModify = "请选择一条客户信息",
    .NothingToDelete = "请选择要删除的客户信息。",
    .ConfirmDelete = "确定要删除选中的客户信息吗？",
    .NothingToExport = "请选择需要导出的客户信息。",
    .Exported = "客户信息导出成功,本次共导出%d条客户记录。",
    .Imported = "本次成功导入客户:%d条, 失败:%d条",
    .Template = "客户信息导入模板",
};

String AddressAndPhone(IDataRow& row) {
    // The parts are joined without a separator, and a missing field adds nothing.
    return FieldText(row, "LXDZ") + FieldText(row, "LXDH");
}

String BankAndAccount(IDataRow& row) {
    return FieldText(row, "KHKH") + FieldText(row, "KHZH");
}

void GetComputedText(TVirtualNode*, int column, String& text, const String&, IDataRow& row) {
    // Just these two columns are replaced; in the others the text stays as it was passed in.
    if (column == kAddressColumn) text = AddressAndPhone(row);
    if (column == kBankColumn) text = BankAndAccount(row);
}

}  // namespace

const TClassInfo TfrmCustomerInfoManage::Info =
    Describe<TfrmCustomerInfoManage, TQNUIViewForm>("TfrmCustomerInfoManage",
                                                    "f_Kelvora_QN_UIJCXX_CustomerInfoManage")
        .Property("CustomerMgr", &TfrmCustomerInfoManage::CustomerMgr);

void TfrmCustomerInfoManage::RefreshCompany() {
    TCatalogueView::RefreshCompany();
    FollowCompany();
}

void TfrmCustomerInfoManage::FormCreate() {
    UseFrame(*this, kTexts, kCustomerColumns, GetComputedText);
    // UseFrame leaves this button unwired. It must run first, since it sets the search handler
    // that is copied here.
    btnQuery->OnClick = btnSearch->OnClick;
    btnSynKPJKH->OnClick = Handler(this, &TfrmCustomerInfoManage::btnSynKPJKHClick);
    UsePressedLook({btnSynKPJKH});
    AfterShow = Handler(this, &TfrmCustomerInfoManage::DoAfterShow);
}

void TfrmCustomerInfoManage::btnNewlyAddClick() {
    const auto dialog = MakeEditDialog();
    dialog->ShowGrayForm();
    // The cover is removed however the method ends, even when an exception leaves ShowModal.
    const Finally uncover{[&] { dialog->HideGrayForm(); }};
    dialog->NewCustomer();
    if (dialog->ShowModal() == mrOk) QueryCustomers();
}

void TfrmCustomerInfoManage::ModifyRow(IDataRow& row) {
    const auto dialog = MakeEditDialog();
    dialog->EditCustomer(row);
    if (dialog->ShowModal() == mrOk) QueryCustomers();
}

void TfrmCustomerInfoManage::DeleteTickedRows() {
    CustomerMgr->DeleteCustomerInfo(TickedValues(*FDataSource, "KHID"));
}

void TfrmCustomerInfoManage::ImportFile(const String& fileName, int& successCount, int& failCount) {
    CustomerMgr->ImportKHXX(fileName, successCount, failCount);
}

TStringDynArray TfrmCustomerInfoManage::ExportCells(IDataRow& row) {
    // The order has to match the list's columns after the check column, because the export writes
    // their captions above these cells.
    return {FieldText(row, "KHMC"), FieldText(row, "KHSH"), AddressAndPhone(row), BankAndAccount(row),
            FieldText(row, "BZ")};
}

void TfrmCustomerInfoManage::btnSynKPJKHClick() {
    try {
        // The scope lies inside the try block, so the progress window has closed before the
        // handler below shows an error.
        const ProgressScope progress{ProgressBar, "正在获取开票机客户信息..."};
        if (!CustomerMgr) return MsgDialogBox->ShowError("对象未注入");
        CustomerMgr->GetBillingMachineKHInfo();
        MsgDialogBox->ShowInfo("开票机客户信息获取成功。");
        QueryCustomers();
    } catch (const std::exception& error) {
        MsgDialogBox->ShowInfo(String{"同步失败："} + error.what());
    }
}

void TfrmCustomerInfoManage::QueryCustomers() {
    // When the query is refused, ShowRows is not reached and the rows on screen remain.
    ShowingRefusal([this] { ShowRows(CustomerMgr->QueryCustomer(searchBox_.Text())); });
}

Owned<TfrmEditCustomerInfo> TfrmCustomerInfoManage::MakeEditDialog() const {
    Owned<TfrmEditCustomerInfo> dialog = Make<TfrmEditCustomerInfo>();
    // The dialog reports through these services and saves through the manager, so they are handed
    // over before it is used.
    dialog->MsgDialogBox = MsgDialogBox;
    dialog->ProgressBar = ProgressBar;
    dialog->CustomerManager = CustomerMgr;
    return dialog;
}

}  // namespace kv
