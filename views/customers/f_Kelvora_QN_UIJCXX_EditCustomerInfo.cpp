/*
 * Edits one customer and saves it through the customer manager. EditCustomer switches the dialog
 * to changing and remembers the record's key; saving then checks the name, looks for duplicates
 * and adds or updates. Phone with address, and bank with account, each share one box, so their
 * stored parts are kept to be split again on saving.
 */
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

#include "platform/rtl/ClassInfo.h"
#include "views/common/Behaviours.h"

namespace kv {

const TClassInfo TfrmEditCustomerInfo::Info =
    Describe<TfrmEditCustomerInfo, TQNUIViewForm>("TfrmEditCustomerInfo",
                                                  "f_Kelvora_QN_UIJCXX_EditCustomerInfo")
        .Property("CustomerManager", &TfrmEditCustomerInfo::CustomerManager);

void TfrmEditCustomerInfo::EditCustomer(IDataRow& row) {
    // Kept for saving: it names the record to update and tells the customer's own entry from a
    // duplicate.
    FKHID = row.GetStringValue("KHID");
    edtKHMC->SetText(row.GetStringValue("KHMC"));
    edtKHSH->SetText(row.GetStringValue("KHSH"));
    phoneAndAddress_ = {row.GetStringValue("LXDH"), row.GetStringValue("LXDZ")};
    edtLXDH->SetText(phoneAndAddress_.First + phoneAndAddress_.Second);
    bankAndAccount_ = {row.GetStringValue("KHKH"), row.GetStringValue("KHZH")};
    edtKHH->SetText(bankAndAccount_.First + bankAndAccount_.Second);
    mmoBZ->SetText(row.GetStringValue("BZ"));
    FEditMode = omModify;
}

void TfrmEditCustomerInfo::FormCreate() {
    ShadowForm = true;
    btnSave->OnClick = Handler(this, &TfrmEditCustomerInfo::btnSaveClick);
    btnClose->OnClick = Handler(this, &TfrmEditCustomerInfo::btnCloseClick);
    // The close button's handler is copied here, so it must be assigned before this call.
    UseTitleBand(*this, *this, btnClose->OnClick);
}

auto TfrmEditCustomerInfo::TJoinedValues::After(const TControl* box) const -> TJoinedValues {
    const String text = TrimmedText(box);
    // Edited text cannot be split reliably. "123" and "Road" come back apart while the box reads
    // "123Road"; changed to "124Road", all of it becomes First and Second is empty.
    return text == Trim(First + Second) ? *this : TJoinedValues{text, {}};
}

void TfrmEditCustomerInfo::btnSaveClick() {
    const String name = TrimmedText(edtKHMC);
    if (name.empty()) {
        MsgDialogBox->ShowInfo("客户名称不能为空，请输入。");
        return edtKHMC->SetFocus();
    }
    const String taxNumber = TrimmedText(edtKHSH);
    const Ref<IDataSet> existing = CustomerManager->GetCustomer(taxNumber, name);
    try {
        if (IsDuplicate(existing)) {
            MsgDialogBox->ShowWarning("客户信息已存在，请重新输入。");
            return edtKHMC->SetFocus();
        }
        // A plain false is turned into an exception so that it is reported by the handler below.
        // ModalResult stays unset, and the dialog remains open.
        if (!SaveCustomer(name, taxNumber)) throw Exception{"客户信息未能保存。"};
        MsgDialogBox->ShowInfo("保存成功。");
        ModalResult = mrOk;
    } catch (const std::exception& error) {
        MsgDialogBox->ShowError(String{"保存错误："} + error.what());
    }
}

bool TfrmEditCustomerInfo::IsDuplicate(const Ref<IDataSet>& existing) const {
    const int matches = existing ? existing->RecordCount() : 0;
    // When adding, one match is enough. When changing, none is fine, two or more count as a
    // duplicate, and exactly one is decided by its key below.
    if (FEditMode == omAdd || matches != 1) return matches > 0;
    // A single match is the customer itself, unless it says that it is another.
    const Ref<IField> id = existing->GetRow(0)->FieldByName("KHID");
    return id && id->AsString() != FKHID;
}

bool TfrmEditCustomerInfo::SaveCustomer(const String& name, const String& taxNumber) {
    // The names bind in the order First, Second, as EditCustomer stored them. For a new customer
    // both stored parts are empty, so whatever is typed goes into phone and address stays empty.
    const auto [phone, address] = phoneAndAddress_.After(edtLXDH);
    const auto [bank, account] = bankAndAccount_.After(edtKHH);
    const String remark = TrimmedText(mmoBZ);
    if (FEditMode == omAdd)
        return CustomerManager->AddCustomer(name, taxNumber, phone, address, bank, account, remark);
    return CustomerManager->UpdateCustomer(FKHID, name, taxNumber, phone, address, bank, account, remark);
}

}  // namespace kv
