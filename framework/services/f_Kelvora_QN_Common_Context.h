#pragma once

#include "framework/services/Kelvora_Application_Storage.h"
#include "framework/services/Kelvora_Context.h"
#include "framework/services/f_Kelvora_QN_Common_Interface.h"

namespace kv {

struct IFieldContextUpdateEvents : IKVInterface {
    KV_INTERFACE(IFieldContextUpdateEvents, IKVInterface, "{002639FC-2E97-46C2-BF84-AAF07B961578}");
};

struct ISysOptionService : IKVInterface {
    KV_INTERFACE(ISysOptionService, IKVInterface, "{ABD58654-F30F-4460-8D1C-10BF024F17C2}");
};

struct IDetailBillPriceInfo : IKVInterface {
    KV_INTERFACE(IDetailBillPriceInfo, IKVInterface, "{3FF01504-BA84-48F9-ABD8-1926EEC759CE}");
};

/// A record of named text fields.
struct IFieldContext : IQNInvokableInterface {
    KV_INTERFACE(IFieldContext, IQNInvokableInterface, "{E34F36B7-59AA-4146-A045-E4B745391DD5}");

    virtual int GetFieldCount() KV_OPTIONAL;
    virtual String GetFieldValue(const String& /*fieldName*/) KV_OPTIONAL;
    virtual String GetFieldValueFromIndex(int /*index*/) KV_OPTIONAL;
    virtual Ref<IFieldContextUpdateEvents> GetUpdateEvents() KV_OPTIONAL;
    virtual void Update() KV_OPTIONAL;
};

/// A taxpayer: number (Nsrsbh), name (Nsrmc), industry code (HYDM) and industry name (HYMC).
struct IQNCompany : IFieldContext {
    KV_INTERFACE(IQNCompany, IFieldContext, "{2C9F6DA0-A81A-42AB-9CBC-8638BF2E74E5}");

    virtual String GetNsrsbh() = 0;
    virtual String GetNsrmc() = 0;
    virtual String GetHYDM() KV_OPTIONAL;
    virtual String GetHYMC() KV_OPTIONAL;
    virtual void SetNsrsbh(const String& /*value*/) KV_OPTIONAL;
    virtual void SetNsrmc(const String& /*value*/) KV_OPTIONAL;
    virtual void SetHYDM(const String& /*value*/) KV_OPTIONAL;
    virtual void SetHYMC(const String& /*value*/) KV_OPTIONAL;
};

struct IQNUser : IFieldContext {
    KV_INTERFACE(IQNUser, IFieldContext, "{C464C3A8-96CD-4E87-B17D-C570FD3DE222}");

    virtual String GetUserID() KV_OPTIONAL;
    virtual String GetUserName() KV_OPTIONAL;
    virtual void SetUserName(const String& /*value*/) KV_OPTIONAL;
    virtual void SetUserId(const String& /*value*/) KV_OPTIONAL;
    virtual String GetUserShowName() = 0;
    virtual void SetShowUserName(const String& /*value*/) KV_OPTIONAL;
};

/// Who is logged in, which company is current, and where things are.
struct IQNContext : ISubAppContext {
    KV_INTERFACE(IQNContext, ISubAppContext, "{B14209A5-7254-48AB-BCAD-D9BF43325C39}");

    virtual Ref<IQNUser> GetUser() = 0;
    virtual Ref<IQNCompany> GetCompany() = 0;
    virtual Ref<IStorage> GetUserData() KV_OPTIONAL;
    virtual Ref<IStorage> GetRootUserData() = 0;
    virtual String GetCustomizePath() KV_OPTIONAL;
    virtual String GetCompanyPath() KV_OPTIONAL;
    virtual String GetUserPath() KV_OPTIONAL;
    virtual String GetLocalizePath() KV_OPTIONAL;
    virtual Ref<ISysOptionService> GetSysOptionService() KV_OPTIONAL;
    virtual bool GetSysBusying() KV_OPTIONAL;
    virtual void SetSysBusying(bool /*value*/) KV_OPTIONAL;
    virtual String GetProductCode() KV_OPTIONAL;
    virtual String GetProductName() KV_OPTIONAL;
    virtual String GetProductVer() KV_OPTIONAL;
    virtual String GetAreaCode() KV_OPTIONAL;
    virtual String GetUserToken() KV_OPTIONAL;
    virtual void SetUserToken(const String& /*value*/) KV_OPTIONAL;
    /// Whether the web invoicing service is bound.
    virtual bool GetBindVexa() KV_OPTIONAL;
    virtual void SetBindVexa(bool value) = 0;
    virtual void SetMustLogin(bool /*value*/) KV_OPTIONAL;
    virtual bool GetMustLogin() = 0;
    /// The folder that the host is installed in.
    virtual String GetAppRootPath() = 0;
    virtual Ref<IStorage> GetGloablStorage() KV_OPTIONAL;
    virtual bool GetLogined() = 0;
    virtual void SetLogined(bool /*value*/) KV_OPTIONAL;
    KV_RESERVED(43, 44);
    virtual int GetStartSource() KV_OPTIONAL;
    virtual void SetStartSource(int /*value*/) KV_OPTIONAL;
};

/// The name under which the host stores its `IQNContext` in the `IContextValues`.
inline constexpr char kQNContextName[] = "QNContext";

/// Asks the host anew each time. Empty when the module is not linked or the host has stored nothing;
/// throws `EInvalidCast` when it has stored something else.
Ref<IQNContext> GetQNContext();

}  // namespace kv
