/*
 * Carries the search terms from the view that sets them to the query that reads them. Nothing is
 * checked or converted on the way, so whoever reads the terms must cope with any value.
 */
#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

namespace kv::host {

/// A plain holder of what goods are searched for. A new one matches all goods.
class TQueryCondition : public KVImplements<TKVInterfacedObject, IGoodsInfoQueryCondition> {
public:
    String GetSPBMorSPMC() override { return goods_; }
    void SetSPBMorSPMC(const String& value) override { goods_ = value; }
    String GetGGXH() override { return model_; }
    void SetGGXH(const String& value) override { model_ = value; }
    double GetSLV() override { return rate_; }
    void SetSLV(double value) override { rate_ = value; }
    String GetJLDW() override { return unit_; }
    void SetJLDW(const String& value) override { unit_ = value; }
    // One of the `fmqk` values, held as a plain number and not checked against them.
    int GetFMQK() override { return codingState_; }
    void SetFMQK(int value) override { codingState_ = value; }
    String GetSSFLBMorSSFLMC() override { return taxClass_; }
    void SetSSFLBMorSSFLMC(const String& value) override { taxClass_ = value; }
    String GetXSYHZC() override { return preferential_; }
    void SetXSYHZC(const String& value) override { preferential_ = value; }
    String GetYHLX() override { return preference_; }
    void SetYHLX(const String& value) override { preference_ = value; }
    String GetBZ() override { return remark_; }
    void SetBZ(const String& value) override { remark_ = value; }

private:
    // Strings start out empty, which stands for no condition.
    String goods_, model_, unit_, taxClass_, preferential_, preference_, remark_;
    // Numbers have no empty state, so this and the coding state start from markers for "any".
    // Without these initialisers a new condition would hold arbitrary values.
    double rate_ = kAnyRate;
    int codingState_ = fmqkAny;
};

}  // namespace kv::host
