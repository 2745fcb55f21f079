#pragma once

#include "framework/services/f_Kelvora_QN_Common_Interface.h"
#include "platform/rtl/Strings.h"

namespace kv {

/// One taxpayer account.
struct IQNAccount : IInterface {
    KV_INTERFACE(IQNAccount, IInterface, "{B96F9A6A-9E73-4420-82F0-C5333FEBD32E}");

    /// The taxpayer's number and name.
    virtual String GetNsrsbh() = 0;
    virtual String GetNsrmc() = 0;
    KV_RESERVED(5, 6, 7, 8, 9, 10);
    /// The name of the invoicing point and the number of the invoicing machine.
    virtual String GetKPJMC() = 0;
    virtual String GetKPJH() = 0;
    KV_RESERVED(13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24);
};

/// The user's taxpayer accounts.
struct IQNAccountMgr : IQNInvokableInterface {
    KV_INTERFACE(IQNAccountMgr, IQNInvokableInterface, "{141E1B53-3FE2-4419-B4E7-593ACF0D3C2D}");

    virtual TStringDynArray GetNsrsbhList() KV_OPTIONAL;
    virtual TStringList GetCompanyInfoByUser(const String& /*user*/) KV_OPTIONAL;
    virtual Ref<IQNAccount> GetAccount(int index) = 0;
    /// Empty when there is none.
    virtual Ref<IQNAccount> GetAccountByNsrsbh(const String& nsrsbh) = 0;
    virtual int GetCount() = 0;
    virtual String GetActiveNsrsbh() KV_OPTIONAL;
    virtual void SetActiveNsrsbh(const String& /*value*/) KV_OPTIONAL;
    virtual bool AddNsrsbhInfo(const String& /*nsrsbh*/, const String& /*nsrQymc*/,
                               const String& /*userName*/, const String& /*userPassword*/,
                               const String& /*nsrsbhReadMode*/) KV_OPTIONAL;
    virtual bool AutoRegister(const String& /*nsrsbh*/) KV_OPTIONAL;
    virtual void AutoRegisterAllAndRecodeKPJH() KV_OPTIONAL;
    virtual void UpdateKpjInfo(const TStrings& /*list*/) KV_OPTIONAL;
    /// Registers or synchronises the invoicing point with the server.
    virtual bool KPJHRegistered(const String& nsrsbh, bool force) = 0;
    virtual bool AutoLogin(const String& /*nsrsbh*/) KV_OPTIONAL;
    virtual bool Logout() KV_OPTIONAL;
    /// Sets the name of an account's invoicing point.
    virtual bool SetWDMC(const String& nsrsbh, const String& wdmc) = 0;
    virtual void SetKPJH(const String& /*nsrsbh*/, const String& /*kpjh*/) KV_OPTIONAL;
    virtual void SetJZMM(bool /*value*/) KV_OPTIONAL;
    virtual bool GetJZMM() KV_OPTIONAL;
    virtual void SetZDDL(bool /*value*/) KV_OPTIONAL;
    virtual bool GetZDDL() KV_OPTIONAL;
    virtual void RecordUseInfo() KV_OPTIONAL;
};

}  // namespace kv
