/*
 * Guards the binary layout of the interfaces that hosts call by position, and checks that a goods
 * record keeps its values apart. The first test turns a table of method pointers into slots, each
 * of which works out the position its method has in this build, and compares it with the position
 * written beside it. The second gives each property of one record a value and reads them back
 * after the last write. The layout test calls none of the methods it lists, so it needs no objects
 * and no host.
 */
#include <gmock/gmock.h>
#include <bit>
#include <source_location>

#include "framework/link/Kelvora_Application_SharedType.h"
#include "framework/log/Kelvora_Log_Logger.h"
#include "framework/services/Kelvora_UIView_ProgressBar.h"
#include "framework/services/f_Kelvora_MsgMgr_DialogBox.h"
#include "framework/services/f_Kelvora_MsgMgr_MessageManagerIntf.h"
#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "framework/view/f_Kelvora_QN_UIView_Intf.h"
#include "views/business/U_FastReportIntf.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"

namespace kv {
namespace {

/// A method and the position that hosts rely on.
struct Slot {
    // Stays implicit so that an entry such as {&IKVInterface::GetVersion, 3} turns into a Slot by
    // itself. Actual relies on the Itanium C++ ABI as used on x86-64, where a method pointer is
    // two words. With 8-byte pointers, position 3 is held as 3 * 8 + 1 = 25, and the whole-number
    // division 25 / 8 drops the 1 and leaves 3. The cast compiles only where a method pointer is
    // as large as two std::size_t. A non-virtual method would give its address divided by 8, which
    // matches no position in the table.
    template <class Method>
    Slot(Method method, std::size_t position, std::source_location where = std::source_location::current())
        : Expected{position}, Line{where.line()} {
        // A pointer to a virtual method begins with its offset in the table, plus 1.
        Actual = std::bit_cast<std::array<std::size_t, 2>>(method)[0] / sizeof(void*);
    }

    // Both count table entries from zero, not bytes, and include the entries of base interfaces:
    // the methods of IInterface take 0 to 2, so GetVersion of IKVInterface stands at 3.
    std::size_t Actual, Expected;
    // Where the entry stands in the table, for the failure message.
    // std::source_location::current() is a default argument because it then names the place of the
    // call; inside the body it would name the constructor for each entry.
    unsigned Line;
};

using Plain = void (ILogger::*)(const String&, const std::exception*);
using Formatted = void (ILogger::*)(const String&, const TFormatArgs&, const std::exception*);

// Adding, removing or reordering virtual methods moves the ones around them, and a host that calls
// by position would then reach the wrong one. Gaps in the table still count: IGoodsManager lists 9
// and then 12, so dropping a method between them would make GetGoodsTaxClassInfo read 11. A
// virtual destructor takes two entries under this ABI. The logger's overloads go through Plain or
// Formatted, since the constructor template cannot deduce a type from an overloaded name.
// EXPECT_EQ lets the loop go on, so one run reports each moved method.
TEST(Contract, KeepsEveryMethodInItsPosition) {
    // clang-format off
    const Slot slots[] = {
        {&IInterface::QueryInterface, 0}, {&IInterface::_AddRef, 1}, {&IInterface::_Release, 2},

        {&IKVInterface::GetVersion, 3}, {&IKVInterface::GetRefCount, 4}, {&IKVInterface::GetClassName, 5},
        {&IKVInterface::GetObject, 6},

        {&IHostApplication::GetFactory, 8}, {&IHostApplication::GetContext, 9},

        {&IObjectFactory::RegisterClass, 36}, {&IObjectFactory::RegisterClassWithParams, 37},

        {&IHostContext::GetContextValues, 9},

        {&IContextValues::GetValue, 8},

        {&IQNContext::GetUser, 18}, {&IQNContext::GetCompany, 19}, {&IQNContext::GetRootUserData, 21},
        {&IQNContext::SetBindVexa, 36}, {&IQNContext::GetMustLogin, 38}, {&IQNContext::GetAppRootPath, 39},
        {&IQNContext::GetLogined, 41}, {&IQNContext::SetStartSource, 46},

        {&IQNCompany::GetNsrsbh, 12}, {&IQNCompany::GetNsrmc, 13},

        {&IQNUser::GetUserShowName, 16},

        {&IQNAccountMgr::GetAccount, 9}, {&IQNAccountMgr::GetAccountByNsrsbh, 10},
        {&IQNAccountMgr::GetCount, 11}, {&IQNAccountMgr::KPJHRegistered, 18}, {&IQNAccountMgr::SetWDMC, 21},
        {&IQNAccountMgr::RecordUseInfo, 27},

        {&IQNAccount::GetNsrsbh, 3}, {&IQNAccount::GetNsrmc, 4}, {&IQNAccount::GetKPJMC, 11},
        {&IQNAccount::GetKPJH, 12},

        {&IStorage::SetValue, 10}, {&IStorage::FindStorage, 14}, {&IStorage::AddStorage, 24},

        {&IDataSet::IsEmpty, 7}, {&IDataSet::RecordCount, 8}, {&IDataSet::GetRow, 12},
        {&IDataSet::GetFieldCount, 13}, {&IDataSet::GetField, 14}, {&IDataSet::FieldByName, 15},
        {&IDataSet::GetIntegerValue, 21}, {&IDataSet::GetStringValue, 23}, {&IDataSet::Eof, 40},
        {&IDataSet::First, 42}, {&IDataSet::Next, 43},

        {&IDataRow::FieldByName, 10}, {&IDataRow::GetBooleanValue, 16}, {&IDataRow::GetStringValue, 18},
        {&IDataRow::GetFloatValue, 22},

        {&IField::GetFieldName, 7}, {&IField::IsNull, 12}, {&IField::AsInteger, 19}, {&IField::AsString, 21},
        {&IField::AsFloat, 25},

        {&IDialogBox::ShowInfo, 14}, {&IDialogBox::ShowWarning, 16}, {&IDialogBox::ShowError, 18},
        {&IDialogBox::ShowConfirm, 20}, {&IDialogBox::ShowQuestion, 22},

        {&IMsgDialogBox::ShowMessageByCode, 33}, {&IMsgDialogBox::ShowException, 35},

        {&IMsg::GetCode, 7}, {&IMsg::GetText, 8}, {&IMsg::FormatText, 16},

        {&IProgressBar::Show, 21}, {&IProgressBar::SetText, 26}, {&IProgressBar::Close, 27},

        {&ILogger::IsDebugEnabled, 9}, {&ILogger::IsInfoEnabled, 10}, {&ILogger::IsWarnEnabled, 11},
        {&ILogger::SetCategory, 15}, {Plain{&ILogger::Debug}, 22}, {Formatted{&ILogger::Debug}, 24},
        {Plain{&ILogger::Info}, 26}, {Formatted{&ILogger::Info}, 28}, {Plain{&ILogger::Warn}, 30},
        {Formatted{&ILogger::Warn}, 32}, {Plain{&ILogger::Error}, 34}, {Formatted{&ILogger::Error}, 36},
        {Plain{&ILogger::Fatal}, 38}, {Formatted{&ILogger::Fatal}, 40},

        {&IUIView::GetTitle, 7}, {&IUIView::SetTitle, 8}, {&IUIView::GetActive, 9}, {&IUIView::SetActive, 10},
        {&IUIView::GetHandle, 11}, {&IUIView::GetAlign, 12}, {&IUIView::SetAlign, 13},
        {&IUIView::GetWidth, 14}, {&IUIView::SetWidth, 15}, {&IUIView::GetHeight, 16},
        {&IUIView::SetHeight, 17}, {&IUIView::GetTop, 18}, {&IUIView::SetTop, 19}, {&IUIView::GetLeft, 20},
        {&IUIView::SetLeft, 21}, {&IUIView::GetWindowState, 22}, {&IUIView::SetWindowState, 23},
        {&IUIView::GetVisible, 24}, {&IUIView::SetVisible, 25}, {&IUIView::Show, 26},
        {&IUIView::ShowModal, 27}, {&IUIView::Close, 28}, {&IUIView::CloseQuery, 29}, {&IUIView::Hide, 30},
        {&IUIView::Print, 31}, {&IUIView::BringToFront, 32}, {&IUIView::Realign, 33}, {&IUIView::Update, 34},

        {&IQNUIView::RefreshCompany, 35}, {&IQNUIView::HostQuery, 36}, {&IQNUIView::HostNotify, 37},

        {&IIntelligentCodeForm::GetUnassignedCodeHwmcList, 35},
        {&IIntelligentCodeForm::SetUnassignedCodeHwmcList, 36},

        {&IFastReportLib::ShowReport, 3},

        {&IIssueBasicInfo::GetAppType, 7},

        {&IThirdpartyAppKindItem::GetAppKindCode, 7}, {&IThirdpartyAppKindItem::GetAppKindName, 8},

        {&IThirdpartyAppKinds::GetCount, 7}, {&IThirdpartyAppKinds::GetThirdpartyAppKind, 8},

        {&IGoodsListPrintParameters::GetPrintSalesListAfterIssued, 7},
        {&IGoodsListPrintParameters::GetPrinterIndex, 8}, {&IGoodsListPrintParameters::GetOffSetX, 9},
        {&IGoodsListPrintParameters::GetOffSetY, 10},

        {&IBasicInfoOperator::GetBillTypeInfo, 7}, {&IBasicInfoOperator::UpdateBillTypeInfo, 8},
        {&IBasicInfoOperator::GetBasicInfo, 9}, {&IBasicInfoOperator::GetThirdpartyAppInfo, 10},
        {&IBasicInfoOperator::GetIssueBasicInfo, 12}, {&IBasicInfoOperator::GetGoodsListPrintParameters, 13},
        {&IBasicInfoOperator::SaveKPXTXX, 15}, {&IBasicInfoOperator::SaveKPCYXX, 16},

        {&IGoodsInfoQueryCondition::SetSPBMorSPMC, 8}, {&IGoodsInfoQueryCondition::SetGGXH, 10},
        {&IGoodsInfoQueryCondition::SetSLV, 12}, {&IGoodsInfoQueryCondition::SetJLDW, 14},
        {&IGoodsInfoQueryCondition::SetFMQK, 16}, {&IGoodsInfoQueryCondition::SetSSFLBMorSSFLMC, 18},
        {&IGoodsInfoQueryCondition::SetXSYHZC, 20}, {&IGoodsInfoQueryCondition::SetYHLX, 22},
        {&IGoodsInfoQueryCondition::SetBZ, 24},

        {&IPreferentialdutyKindItem::GetAppCode, 7}, {&IPreferentialdutyKindItem::GetKindCode, 8},
        {&IPreferentialdutyKindItem::GetKindName, 9},

        {&IPreferentialdutyKinds::GetCount, 7}, {&IPreferentialdutyKinds::GetPreferentialdutyKind, 8},

        {&IGoodsManager::GetTaxClassEnableState, 7}, {&IGoodsManager::SetTaxClassEnableState, 8},
        {&IGoodsManager::GetBWSSFLBMUseMode, 9}, {&IGoodsManager::GetGoodsTaxClassInfo, 12},
        {&IGoodsManager::CheckIsExistsGoods, 13}, {&IGoodsManager::CheckTaxClassIsEnable, 14},
        {&IGoodsManager::GenerateGoodsCode, 15}, {&IGoodsManager::SaveSPXXToDB, 16},
        {&IGoodsManager::DeleteGoodsInfo, 17}, {&IGoodsManager::GetBillingMachineGoodsInfo, 18},
        {&IGoodsManager::GetGoodsInfoByConditions, 19}, {&IGoodsManager::GetGoodsInfoByCodeOrName, 20},
        {&IGoodsManager::GetTaxClassDataSetByGoodsName, 23}, {&IGoodsManager::GetDiscountKinds, 24},
        {&IGoodsManager::BatchAssignCode, 25}, {&IGoodsManager::GetDiscountKindsBySSFLBM, 26},
        {&IGoodsManager::ImportSPXX, 27}, {&IGoodsManager::AddBWCustomSSFLBM, 28},
        {&IGoodsManager::GetIntelligentCodeByGoodsName, 29},
        {&IGoodsManager::GetGoodsTaxCodeInfoByGoodsName, 30},
        {&IGoodsManager::SaveIntelligentCodeGoodsInfo, 31}, {&IGoodsManager::GetUnassignedCodeHwmcList, 32},

        {&IUpdateGoodsTaxClassCodingInfo::GetLatestUpdateTime, 7},
        {&IUpdateGoodsTaxClassCodingInfo::SetLatestUpdateTime, 8},
        {&IUpdateGoodsTaxClassCodingInfo::UpdateGoodsTaxClassCodingInfo, 11},

        {&ICustomerManager::QueryCustomer, 7}, {&ICustomerManager::AddCustomer, 8},
        {&ICustomerManager::UpdateCustomer, 10}, {&ICustomerManager::GetCustomer, 11},
        {&ICustomerManager::DeleteCustomerInfo, 12}, {&ICustomerManager::GetBillingMachineKHInfo, 13},
        {&ICustomerManager::ImportKHXX, 14},

        {&IQN_JCXX_SPXX::GetNsrsbh, 3}, {&IQN_JCXX_SPXX::SetNsrsbh, 4}, {&IQN_JCXX_SPXX::GetSPBM, 5},
        {&IQN_JCXX_SPXX::SetSPBM, 6}, {&IQN_JCXX_SPXX::GetSPMC, 7}, {&IQN_JCXX_SPXX::SetSPMC, 8},
        {&IQN_JCXX_SPXX::GetSpareText, 9}, {&IQN_JCXX_SPXX::SetSpareText, 10}, {&IQN_JCXX_SPXX::GetGGXH, 11},
        {&IQN_JCXX_SPXX::SetGGXH, 12}, {&IQN_JCXX_SPXX::GetJLDW, 13}, {&IQN_JCXX_SPXX::SetJLDW, 14},
        {&IQN_JCXX_SPXX::GetDJ, 15}, {&IQN_JCXX_SPXX::SetDJ, 16}, {&IQN_JCXX_SPXX::GetSLV, 17},
        {&IQN_JCXX_SPXX::SetSLV, 18}, {&IQN_JCXX_SPXX::GetHSJBZ, 19}, {&IQN_JCXX_SPXX::SetHSJBZ, 20},
        {&IQN_JCXX_SPXX::GetBZ, 21}, {&IQN_JCXX_SPXX::SetBZ, 22}, {&IQN_JCXX_SPXX::GetSSFLBM, 23},
        {&IQN_JCXX_SPXX::SetSSFLBM, 24}, {&IQN_JCXX_SPXX::GetSSFLMC, 25}, {&IQN_JCXX_SPXX::SetSSFLMC, 26},
        {&IQN_JCXX_SPXX::GetXSYHZC, 27}, {&IQN_JCXX_SPXX::SetXSYHZC, 28}, {&IQN_JCXX_SPXX::GetYHZCDM, 29},
        {&IQN_JCXX_SPXX::SetYHZCDM, 30}, {&IQN_JCXX_SPXX::GetYHSLVBZ, 31}, {&IQN_JCXX_SPXX::SetYHSLVBZ, 32},
        {&IQN_JCXX_SPXX::GetBWSPFLBM, 33}, {&IQN_JCXX_SPXX::SetBWSPFLBM, 34},
    };
    // clang-format on
    for (const Slot& slot : slots) EXPECT_EQ(slot.Actual, slot.Expected) << "line " << slot.Line;
}

// Writing comes first and reading afterwards, which is what exposes two properties that share a
// field. If SPBM and SPMC were stored together, SPBM would be written as 2, overwritten with 3 and
// read back as 3. Reading straight after each write would let that pass.
TEST(GoodsRecord, KeepsEachValueApart) {
    using I = IQN_JCXX_SPXX;
    // The pointer types admit just the properties held as String; DJ, SLV and HSJBZ have other
    // types and are handled on their own. A new text property needs a pair here to be covered, and
    // its place in the array decides the text it is given.
    const std::pair<String (I::*)(), void (I::*)(const String&)> texts[] = {
        {&I::GetNsrsbh, &I::SetNsrsbh},
        {&I::GetSPBM, &I::SetSPBM},
        {&I::GetSPMC, &I::SetSPMC},
        {&I::GetSpareText, &I::SetSpareText},
        {&I::GetGGXH, &I::SetGGXH},
        {&I::GetJLDW, &I::SetJLDW},
        {&I::GetBZ, &I::SetBZ},
        {&I::GetSSFLBM, &I::SetSSFLBM},
        {&I::GetSSFLMC, &I::SetSSFLMC},
        {&I::GetXSYHZC, &I::SetXSYHZC},
        {&I::GetYHZCDM, &I::SetYHZCDM},
        {&I::GetYHSLVBZ, &I::SetYHSLVBZ},
        {&I::GetBWSPFLBM, &I::SetBWSPFLBM}};
    const Ref<I> goods = MakeRef<TQN_JCXX_SPXX>();
    // Captures goods by reference and reads it anew at each call, so the same lambda serves for
    // the state before and after the writes.
    const auto numbers = [&] { return std::tuple{goods->GetDJ(), goods->GetSLV(), goods->GetHSJBZ()}; };
    // Has to run before the setters below: a new record must start with zeros in its numbers, not
    // with leftover memory.
    EXPECT_EQ(numbers(), std::tuple(0.0, 0.0, 0));

    // The texts run from 1 to 13, so no two properties get the same one and none gets an empty
    // one. The reading loop restarts its count and walks the same array, so pair n expects what
    // pair n was given.
    for (int number = 0; const auto& [get, set] : texts) std::invoke(set, *goods, IntToStr(++number));
    goods->SetDJ(2.5);
    // 0.13 has no exact binary form, so a field narrowed to float would come back as a different
    // double. 2.5 would survive that unnoticed. The exact comparison at the end holds because the
    // values are stored and returned without arithmetic.
    goods->SetSLV(0.13);
    goods->SetHSJBZ(1);
    // Runs after the numbers are written too, so a number stored over a text would show here.
    for (int number = 0; const auto& [get, set] : texts)
        EXPECT_EQ(std::invoke(get, *goods), IntToStr(++number));
    EXPECT_EQ(numbers(), std::tuple(2.5, 0.13, 1));
}

}  // namespace
}  // namespace kv
