#pragma once

#include <vector>

#include "platform/rtl/Interface.h"

namespace kv {

/// One goods record, as the views hand it to the business layer.
struct IQN_JCXX_SPXX : IInterface {
    KV_INTERFACE(IQN_JCXX_SPXX, IInterface, "{D9928D45-DA4E-4123-ADFE-765E21071B10}");

    /// The taxpayer number of the company that the goods belong to.
    virtual String GetNsrsbh() = 0;
    virtual void SetNsrsbh(const String& value) = 0;
    /// The goods' code and name.
    virtual String GetSPBM() = 0;
    virtual void SetSPBM(const String& value) = 0;
    virtual String GetSPMC() = 0;
    virtual void SetSPMC(const String& value) = 0;
    virtual String GetSpareText() = 0;
    virtual void SetSpareText(const String& value) = 0;
    /// Specification and model; unit of measure; unit price.
    virtual String GetGGXH() = 0;
    virtual void SetGGXH(const String& value) = 0;
    virtual String GetJLDW() = 0;
    virtual void SetJLDW(const String& value) = 0;
    virtual double GetDJ() = 0;
    virtual void SetDJ(double value) = 0;
    /// The tax rate as a fraction.
    virtual double GetSLV() = 0;
    virtual void SetSLV(double value) = 0;
    /// 1 when the price includes tax, else 0.
    virtual int GetHSJBZ() = 0;
    virtual void SetHSJBZ(int value) = 0;
    /// The remark.
    virtual String GetBZ() = 0;
    virtual void SetBZ(const String& value) = 0;
    /// The tax classification's code and name.
    virtual String GetSSFLBM() = 0;
    virtual void SetSSFLBM(const String& value) = 0;
    virtual String GetSSFLMC() = 0;
    virtual void SetSSFLMC(const String& value) = 0;
    /// "Y" when a preferential policy applies, else "N"; and the name of that preference.
    virtual String GetXSYHZC() = 0;
    virtual void SetXSYHZC(const String& value) = 0;
    virtual String GetYHZCDM() = 0;
    virtual void SetYHZCDM(const String& value) = 0;
    /// What a zero rate means: "1" is 免税, "2" is 不征税, anything else 零税率.
    virtual String GetYHSLVBZ() = 0;
    virtual void SetYHSLVBZ(const String& value) = 0;
    /// The external invoicing software's own code for the goods.
    virtual String GetBWSPFLBM() = 0;
    virtual void SetBWSPFLBM(const String& value) = 0;
};

using TSPXXList = std::vector<Ref<IQN_JCXX_SPXX>>;

/// A plain holder of those values. Make one with `MakeRef`.
class TQN_JCXX_SPXX : public Implements<TInterfacedObject, IQN_JCXX_SPXX> {
public:
    String GetNsrsbh() override { return nsrsbh_; }
    void SetNsrsbh(const String& value) override { nsrsbh_ = value; }
    String GetSPBM() override { return spbm_; }
    void SetSPBM(const String& value) override { spbm_ = value; }
    String GetSPMC() override { return spmc_; }
    void SetSPMC(const String& value) override { spmc_ = value; }
    String GetSpareText() override { return spareText_; }
    void SetSpareText(const String& value) override { spareText_ = value; }
    String GetGGXH() override { return ggxh_; }
    void SetGGXH(const String& value) override { ggxh_ = value; }
    String GetJLDW() override { return jldw_; }
    void SetJLDW(const String& value) override { jldw_ = value; }
    double GetDJ() override { return dj_; }
    void SetDJ(double value) override { dj_ = value; }
    double GetSLV() override { return slv_; }
    void SetSLV(double value) override { slv_ = value; }
    int GetHSJBZ() override { return hsjbz_; }
    void SetHSJBZ(int value) override { hsjbz_ = value; }
    String GetBZ() override { return bz_; }
    void SetBZ(const String& value) override { bz_ = value; }
    String GetSSFLBM() override { return ssflbm_; }
    void SetSSFLBM(const String& value) override { ssflbm_ = value; }
    String GetSSFLMC() override { return ssflmc_; }
    void SetSSFLMC(const String& value) override { ssflmc_ = value; }
    String GetXSYHZC() override { return xsyhzc_; }
    void SetXSYHZC(const String& value) override { xsyhzc_ = value; }
    String GetYHZCDM() override { return yhzcdm_; }
    void SetYHZCDM(const String& value) override { yhzcdm_ = value; }
    String GetYHSLVBZ() override { return yhslvbz_; }
    void SetYHSLVBZ(const String& value) override { yhslvbz_ = value; }
    String GetBWSPFLBM() override { return bwspflbm_; }
    void SetBWSPFLBM(const String& value) override { bwspflbm_ = value; }

private:
    String nsrsbh_;
    String spbm_;
    String spmc_;
    String spareText_;
    String ggxh_;
    String jldw_;
    double dj_ = 0;
    double slv_ = 0;
    int hsjbz_ = 0;
    String bz_;
    String ssflbm_;
    String ssflmc_;
    String xsyhzc_;
    String yhzcdm_;
    String yhslvbz_;
    String bwspflbm_;
};

}  // namespace kv
