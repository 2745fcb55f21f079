/*
 * Declares the customer list as a catalogue view that is also its own layout, so that it can pass
 * itself to UseFrame as the frame.
 */
#pragma once

#include "resources/layouts/CustomerInfoManageLayout.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/common/CatalogueView.h"

namespace kv {

class TfrmEditCustomerInfo;

/// The customers that the current company issues invoices to.
class TfrmCustomerInfoManage : public TCatalogueView, public TCustomerInfoManageLayout {
public:
    KV_DESCRIBED

    void RefreshCompany() override;

    // Must be set before the first rows are loaded.
    Ref<ICustomerManager> CustomerMgr;

protected:
    void LoadLayout() override { Build(*this); }
    void FormCreate() override;

    // The search box is read anew here, so a reload follows the text it holds now.
    void Reload() override { QueryCustomers(); }
    void btnSearchClick() override { QueryCustomers(); }
    void btnNewlyAddClick() override;
    void ModifyRow(IDataRow& row) override;
    void DeleteTickedRows() override;
    void ImportFile(const String& fileName, int& successCount, int& failCount) override;
    TStringDynArray ExportCells(IDataRow& row) override;

private:
    // Showing the view again for a company already loaded does not query again.
    void DoAfterShow() { FollowCompany(); }
    void btnSynKPJKHClick();

    void QueryCustomers();
    Owned<TfrmEditCustomerInfo> MakeEditDialog() const;
};

}  // namespace kv
