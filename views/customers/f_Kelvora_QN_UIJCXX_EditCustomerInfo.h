#pragma once

#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "resources/layouts/EditCustomerInfoLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv {

/// Adds a customer or changes one. The modal result is `mrOk` when the customer was saved.
class TfrmEditCustomerInfo : public TQNUIViewForm, public TEditCustomerInfoLayout {
public:
    KV_DESCRIBED

    void NewCustomer() { FEditMode = omAdd; }
    void EditCustomer(IDataRow& row);

    Ref<ICustomerManager> CustomerManager;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;

private:
    /// Two stored values that the dialog shows joined in one box.
    struct TJoinedValues {
        /// As they were while the box is unchanged; otherwise all of its text is the first.
        TJoinedValues After(const TControl* box) const;

        String First, Second;
    };

    void btnSaveClick();
    void btnCloseClick() { ModalResult = mrCancel; }

    bool IsDuplicate(const Ref<IDataSet>& existing) const;
    bool SaveCustomer(const String& name, const String& taxNumber);

    TOperateMode FEditMode = omAdd;
    String FKHID;
    TJoinedValues phoneAndAddress_;
    TJoinedValues bankAndAccount_;
};

}  // namespace kv
