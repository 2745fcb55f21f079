#pragma once

#include <gmock/gmock.h>

#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "host/business/Business.h"
#include "host/business/Import.h"
#include "host/business/SampleData.h"
#include "tests/support/Paths.h"

namespace kv::host {

using Lines = TStringDynArray;

/// Each row of a data set as the named fields with a bar between them.
inline Lines Rows(const Ref<IDataSet>& data, const TStringDynArray& fields) {
    Lines lines;
    for (data->First(); !data->Eof(); data->Next()) {
        String line;
        for (const String& field : fields) line += "|" + data->GetStringValue(field);
        lines.push_back(line.substr(1));
    }
    return lines;
}

/// What the user is told when the business layer refuses `action`; empty when it does not.
inline String RefusalOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const KVMsgException& error) {
        return error.Message();
    }
}

/// A business layer with the sample data, in a folder whose name lies outside code page 936.
class BusinessTest : public testing::Test {
protected:
    BusinessTest() { Restart(); }

    void Restart() {
        business.reset();
        business.emplace(folder, [this](const String& text) { warnings.push_back(text); });
    }

    TStore& Store() { return *business->Store; }
    void RemoveSamples() { Store().Database.ExecuteScript("DELETE FROM goods; DELETE FROM customers"); }

    TImportCounts AddGoods(std::wstring_view sheet) {
        return ImportGoods(Store(), Store().Nsrsbh(), ParseLines(sheet, L'|'), imUpdate);
    }
    Lines Goods(const TStringDynArray& fields, const String& search = "") {
        return Rows(business->Goods->GetGoodsInfoByCodeOrName(search), fields);
    }
    Lines Customers(const TStringDynArray& fields, const String& search = "") {
        return Rows(business->Customers->QueryCustomer(search), fields);
    }

    const std::filesystem::path folder =
        ScratchDir() / L"자료" / testing::UnitTest::GetInstance()->current_test_info()->name();
    Lines warnings;
    std::optional<TBusiness> business;
};

}  // namespace kv::host
