#pragma once

#include "framework/services/Kelvora_DataPersistence_DataSet.h"
#include "framework/services/f_Kelvora_QN_Common_Interface.h"
#include "views/business/f_Kelvora_QN_Common_DataStructClass.h"

// The host's business layer, which it injects into the views. It refuses an operation by throwing
// `KVMsgException`. Flags are "Y" or "N", an empty filter means any value, and rates are fractions.

namespace kv {

/// The application type of 百旺开票软件, which keeps goods codes and exemption types of its own.
inline constexpr char kAppTypeBaiWang[] = "05";

/// The issuing settings of the current taxpayer.
struct IIssueBasicInfo : IQNInvokableInterface {
    KV_INTERFACE(IIssueBasicInfo, IQNInvokableInterface, "{246CE28B-A2A3-481B-B00A-0866C920C5A1}");

    /// The type code of the invoicing system.
    virtual String GetAppType() = 0;
    virtual String GetAppPath() KV_OPTIONAL;
    virtual String GetUsername() KV_OPTIONAL;
    virtual String GetPassword() KV_OPTIONAL;
    virtual String GetCaPwd() KV_OPTIONAL;
    virtual String GetDiskPwd() KV_OPTIONAL;
    virtual String GetKPR() KV_OPTIONAL;
    virtual String GetSKR() KV_OPTIONAL;
    virtual String GetFHR() KV_OPTIONAL;
    virtual String GetDZDH() KV_OPTIONAL;
    virtual String GetYHZH() KV_OPTIONAL;
    virtual String GetKPJH() KV_OPTIONAL;
    virtual bool GetIssueWhenBillCustNoIsNull() KV_OPTIONAL;
    virtual bool GetAutoPrintSaleReport() KV_OPTIONAL;
};

struct IInvoiceKindItem : IQNInvokableInterface {
    KV_INTERFACE(IInvoiceKindItem, IQNInvokableInterface, "{9DA2048E-47BE-4005-9424-476A808B96BE}");

    virtual int GetID() KV_OPTIONAL;
    virtual String GetKindName() KV_OPTIONAL;
    virtual int GetLimitRowCount() KV_OPTIONAL;
};

struct IInvoiceKinds : IQNInvokableInterface {
    KV_INTERFACE(IInvoiceKinds, IQNInvokableInterface, "{EFF3FA74-80BA-4E92-85E2-11583BD4991F}");

    virtual int GetCount() KV_OPTIONAL;
    virtual Ref<IInvoiceKindItem> GetInvoiceKind(int /*index*/) KV_OPTIONAL;
    virtual Ref<IInvoiceKindItem> GetInvoiceKindByID(int /*id*/) KV_OPTIONAL;
};

struct IThirdpartyAppKindItem : IQNInvokableInterface {
    KV_INTERFACE(IThirdpartyAppKindItem, IQNInvokableInterface, "{BC2FA77B-40C4-4FCB-9B55-971F0A21ED48}");

    virtual String GetAppKindCode() = 0;
    virtual String GetAppKindName() = 0;
};

/// The types of external invoicing system.
struct IThirdpartyAppKinds : IQNInvokableInterface {
    KV_INTERFACE(IThirdpartyAppKinds, IQNInvokableInterface, "{6E97F531-C2AD-4BB5-98AC-13DAC2EF7F14}");

    virtual int GetCount() = 0;
    virtual Ref<IThirdpartyAppKindItem> GetThirdpartyAppKind(int index) = 0;
    virtual Ref<IThirdpartyAppKindItem> GetThirdpartyAppKindByAppCode(const String& /*appCode*/) KV_OPTIONAL;
};

/// What was last stored in the storage node "PrintInfoSet". Offsets are in millimetres.
struct IGoodsListPrintParameters : IQNInvokableInterface {
    KV_INTERFACE(IGoodsListPrintParameters, IQNInvokableInterface, "{9CFB0C7C-2293-4375-BD10-68E11C1ABA26}");

    virtual bool GetPrintSalesListAfterIssued() = 0;
    virtual int GetPrinterIndex() = 0;
    virtual double GetOffSetX() = 0;
    virtual double GetOffSetY() = 0;
    virtual void SetPrintSalesListAfterIssued(bool /*value*/) KV_OPTIONAL;
    virtual void SetPrinterIndex(int /*value*/) KV_OPTIONAL;
    virtual void SetOffSetX(double /*value*/) KV_OPTIONAL;
    virtual void SetOffSetY(double /*value*/) KV_OPTIONAL;
};

/// The basic settings of the current taxpayer.
struct IBasicInfoOperator : IQNInvokableInterface {
    KV_INTERFACE(IBasicInfoOperator, IQNInvokableInterface, "{4D2AFAFE-43AA-4F1D-9CD7-500115AF06C2}");

    /// For each invoice type: FPLXDM (code), FPLXMC (name), DJKPXE (limit of one invoice; may be null).
    virtual Ref<IDataSet> GetBillTypeInfo() = 0;
    virtual void UpdateBillTypeInfo(const String& yxbz, double djkpxe, int fplxdm) = 0;
    /// SQRDZ (address and telephone), KPRMC (drawer), SQRMC (payee), FHR (reviewer), KHHJZH (bank).
    virtual Ref<IDataSet> GetBasicInfo() = 0;
    /// KPXTLX (system type; may be null), XTLJ (path), DLZH (login), DLMM (its password), KL (pass phrase of
    /// the certificate), SKPMM (password of the tax disk). No record when nothing is configured.
    virtual Ref<IDataSet> GetThirdpartyAppInfo(const String& nsrsbh) = 0;
    virtual void SaveBasicInfo(const String& /*zcdz*/, const String& /*kpr*/, const String& /*skr*/,
                               const String& /*fhr*/, const String& /*khhjzh*/, const String& /*fplxdm*/,
                               const String& /*kpxtlx*/, const String& /*dlzh*/, const String& /*dlmm*/,
                               const String& /*xtlj*/, const String& /*kl*/) KV_OPTIONAL;
    /// These two may be empty.
    virtual Ref<IIssueBasicInfo> GetIssueBasicInfo() = 0;
    virtual Ref<IGoodsListPrintParameters> GetGoodsListPrintParameters() = 0;
    virtual void SaveIssueBillSetting(const String& /*zqdbz*/, const String& /*qzgzbz*/,
                                      const String& /*kpdyqdbz*/) KV_OPTIONAL;
    /// Saves the settings of the invoicing system.
    virtual void SaveKPXTXX(const String& nsrsbh, const String& kpxtlx, const String& xtlj,
                            const String& dlzh, const String& dlmm, const String& kl,
                            const String& skpMm) = 0;
    /// Saves the common invoice information.
    virtual void SaveKPCYXX(const String& nsrsbh, const String& nsrMc, const String& dzdh, const String& kpr,
                            const String& skr, const String& fhr, const String& khhjzh) = 0;
    virtual bool DetectAppInfo() KV_OPTIONAL;
};

inline constexpr double kAnyRate = -1;
enum TCodingState { fmqkAny = -1, fmqkCoded, fmqkNotCoded, fmqkInvalid };

/// What goods are searched for.
struct IGoodsInfoQueryCondition : IQNInvokableInterface {
    KV_INTERFACE(IGoodsInfoQueryCondition, IQNInvokableInterface, "{AA100DEE-0C91-4F1C-82D1-107B6F66E9BE}");

    /// A part of the goods' code or name.
    virtual String GetSPBMorSPMC() = 0;
    virtual void SetSPBMorSPMC(const String& value) = 0;
    virtual String GetGGXH() = 0;
    virtual void SetGGXH(const String& value) = 0;
    /// A rate or `kAnyRate`.
    virtual double GetSLV() = 0;
    virtual void SetSLV(double value) = 0;
    virtual String GetJLDW() = 0;
    virtual void SetJLDW(const String& value) = 0;
    /// A `TCodingState`.
    virtual int GetFMQK() = 0;
    virtual void SetFMQK(int value) = 0;
    /// A part of the classification's code or name.
    virtual String GetSSFLBMorSSFLMC() = 0;
    virtual void SetSSFLBMorSSFLMC(const String& value) = 0;
    virtual String GetXSYHZC() = 0;
    virtual void SetXSYHZC(const String& value) = 0;
    /// The name of a preference.
    virtual String GetYHLX() = 0;
    virtual void SetYHLX(const String& value) = 0;
    virtual String GetBZ() = 0;
    virtual void SetBZ(const String& value) = 0;
};

struct IPreferentialdutyKindItem : IQNInvokableInterface {
    KV_INTERFACE(IPreferentialdutyKindItem, IQNInvokableInterface, "{4AA8E134-DDA4-49BF-858C-50ED6BC0C200}");

    /// The application type that it belongs to.
    virtual String GetAppCode() = 0;
    virtual String GetKindCode() = 0;
    virtual String GetKindName() = 0;
};

/// The exemption types.
struct IPreferentialdutyKinds : IQNInvokableInterface {
    KV_INTERFACE(IPreferentialdutyKinds, IQNInvokableInterface, "{AC691767-157D-4C40-A080-0F70594C9191}");

    virtual int GetCount() = 0;
    virtual Ref<IPreferentialdutyKindItem> GetPreferentialdutyKind(int index) = 0;
    virtual Ref<IPreferentialdutyKindItem> GetPreferentialdutyKindByAppCodeAndKindCode(
        const String& /*appCode*/, const String& /*kindCode*/) KV_OPTIONAL;
};

enum TOperateMode { omAdd, omModify };

/// The goods catalogue and the table of tax classification codes.
///
/// Goods have the fields SPID, SPBM, SPMC, SLV, GGXH, JLDW, DJ, HSJBZ, BZ, SSFLBM, SSFLMC, XSYHZC, YHZCDM,
/// YHSLVBZ and BWSPFLBM. Classifications have SPBM, SPMC, SM, ZZSSL, SFXSYHZC, XSYHBZ, YHSM, YHSLVBZ, GJZ,
/// HZX, PID and KYZT.
struct IGoodsManager : IQNInvokableInterface {
    KV_INTERFACE(IGoodsManager, IQNInvokableInterface, "{8B5C3AA7-9563-40E8-BF41-C7D62C818FAA}");

    virtual bool GetTaxClassEnableState() = 0;
    virtual void SetTaxClassEnableState(bool value) = 0;
    /// "1" while 百旺开票软件 is in its unified-code mode.
    virtual String GetBWSSFLBMUseMode() = 0;
    virtual String GetCurrentSupportFPZL() KV_OPTIONAL;
    virtual bool MatchGoods(const String& /*spmc*/, const String& /*ggxh*/, const String& /*jldw*/,
                            String& /*spflbm*/, String& /*spflmc*/, String& /*xsyhbz*/, String& /*yhlxmc*/,
                            String& /*yhslvbz*/) KV_OPTIONAL;
    /// Classifications by a part of the code, a part of the name or a keyword, and the flags "is a summary
    /// item" and "is available".
    virtual Ref<IDataSet> GetGoodsTaxClassInfo(const String& ssflbm, const String& ssflmc, const String& hzx,
                                               const String& kyzt) = 0;
    virtual bool CheckIsExistsGoods(const String& goodsCode) = 0;
    /// The result means nothing when `checkDataSetIsEmpty` is set: the codes have not been fetched yet.
    virtual bool CheckTaxClassIsEnable(const String& ssflbm, bool& checkDataSetIsEmpty) = 0;
    virtual String GenerateGoodsCode() = 0;
    /// `operateMode` is a `TOperateMode`.
    virtual void SaveSPXXToDB(const Ref<IQN_JCXX_SPXX>& spxx, int operateMode) = 0;
    virtual void DeleteGoodsInfo(const TIntegerDynArray& goodsIds) = 0;
    /// Fetches the invoicing machine's goods into the catalogue.
    virtual void GetBillingMachineGoodsInfo() = 0;
    virtual Ref<IDataSet> GetGoodsInfoByConditions(const Ref<IGoodsInfoQueryCondition>& queryCondition) = 0;
    virtual Ref<IDataSet> GetGoodsInfoByCodeOrName(const String& spxx) = 0;
    virtual bool GetTaxClassInfoByGoodsName(const String& /*goodsName*/, String& /*taxClassCode*/,
                                            String& /*taxClassName*/, String& /*yhlxmc*/) KV_OPTIONAL;
    virtual void AutoAssignCode(int /*spid*/, const String& /*taxClassCode*/, const String& /*taxClassName*/,
                                const String& /*yhlxdm*/) KV_OPTIONAL;
    /// The classifications suggested for a name; may be empty.
    virtual Ref<IDataSet> GetTaxClassDataSetByGoodsName(const String& goodsName) = 0;
    /// The preference types, each with its name in YHZCMC.
    virtual Ref<IDataSet> GetDiscountKinds() = 0;
    virtual void BatchAssignCode(const TIntegerDynArray& spids, const String& taxClassCode,
                                 const String& taxClassName, const String& yhlxdm, const String& appType) = 0;
    /// The preferences that a classification allows, joined by "、".
    virtual String GetDiscountKindsBySSFLBM(const String& ssflbm) = 0;
    virtual void ImportSPXX(const String& fileName, int& importSuccessCount, int& importFailCount) = 0;
    /// Has 百旺开票软件 make a code of its own, `bwspflbm`, under the classification `sjbm`.
    virtual bool AddBWCustomSSFLBM(const String& sjbm, const String& spmc, const String& spsm,
                                   const String& kjm, const String& ggxh, const String& dw, const String& dj,
                                   const String& xsyhbz, const String& yhsm, const String& slv,
                                   const String& yhslvbz, const String& hsbz, String& bwspflbm) = 0;
    /// Suggestions: SPMC, SPFLBM, SPFLMC, SPFLLBMC, PPZT (match state), YHSLVBZ, YHSM, XSYHBZ.
    virtual Ref<IDataSet> GetIntelligentCodeByGoodsName(const TStringDynArray& hwmcList) = 0;
    /// SPFLBM, SPFLMC, SPFLLBMC, SM, SLV, XSYHBZ, YHZCLX, GJZ, YHSLVBZ, YHSM.
    virtual Ref<IDataSet> GetGoodsTaxCodeInfoByGoodsName(const String& goodsName, const String& spflbm) = 0;
    virtual void SaveIntelligentCodeGoodsInfo(const TSPXXList& intelligentCodeGoodsList) = 0;
    /// The names of the goods that have no classification code.
    virtual TStringDynArray GetUnassignedCodeHwmcList() = 0;
    virtual void SaveGoodsInfoOfImportBillToDB(const TSPXXList& /*spxxList*/) KV_OPTIONAL;
};

/// Updates the table of tax classification codes from the tax bureau.
struct IUpdateGoodsTaxClassCodingInfo : IQNInvokableInterface {
    KV_INTERFACE(IUpdateGoodsTaxClassCodingInfo, IQNInvokableInterface,
                 "{D624CAB8-1FED-424A-8EDF-0CE9BF01512F}");

    /// Empty, or "YYYY-MM-DD HH:MM:SS".
    virtual String GetLatestUpdateTime() = 0;
    virtual void SetLatestUpdateTime(const String& value) = 0;
    virtual bool GetIsFirstRun() KV_OPTIONAL;
    virtual void SetIsFirstRun(bool /*value*/) KV_OPTIONAL;
    /// True when the update succeeded.
    virtual bool UpdateGoodsTaxClassCodingInfo(bool needToExecUpdate) = 0;
    virtual void StartUpdateSSFLBMXXAndSPXX() KV_OPTIONAL;
};

/// The customer list. Customers have the fields KHID, KHMC (name), KHSH (taxpayer number), LXDZ (address),
/// LXDH (telephone), KHKH (bank), KHZH (account) and BZ (remark).
struct ICustomerManager : IQNInvokableInterface {
    KV_INTERFACE(ICustomerManager, IQNInvokableInterface, "{A10F89C6-3AD5-4E3D-BD59-4C45EC4B9A47}");

    virtual Ref<IDataSet> QueryCustomer(const String& key) = 0;
    virtual bool AddCustomer(const String& khmc, const String& khsh, const String& lxdh, const String& lxdz,
                             const String& khyh, const String& yhzh, const String& bz) = 0;
    virtual bool AddOrUpdateCustomer(const String& /*khmc*/, const String& /*khsh*/, const String& /*lxdh*/,
                                     const String& /*lxdz*/, const String& /*khyh*/, const String& /*yhzh*/,
                                     const String& /*bz*/) KV_OPTIONAL;
    virtual bool UpdateCustomer(const String& khid, const String& khmc, const String& khsh,
                                const String& lxdh, const String& lxdz, const String& khyh,
                                const String& yhzh, const String& bz) = 0;
    /// The customers that clash with this taxpayer number and name.
    virtual Ref<IDataSet> GetCustomer(const String& khsh, const String& khmc) = 0;
    virtual bool DeleteCustomerInfo(const TStringDynArray& khids) = 0;
    /// Fetches the invoicing machine's customers into the list.
    virtual void GetBillingMachineKHInfo() = 0;
    virtual void ImportKHXX(const String& fileName, int& importSuccessCount, int& importFailCount) = 0;
};

}  // namespace kv
