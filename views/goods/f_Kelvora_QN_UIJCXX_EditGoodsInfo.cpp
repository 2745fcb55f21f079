#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"

#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"
#include "views/common/Behaviours.h"
#include "views/common/Combos.h"

namespace kv {
namespace {

const std::vector<TComboItem> kTaxRates{
    {"16%", "0.16"}, {"13%", "0.13"}, {"11%", "0.11"}, {"10%", "0.10"}, {"9%", "0.09"},
    {"6%", "0.06"},  {"5%", "0.05"},  {"4%", "0.04"},  {"3%", "0.03"},  {"1.5%", "0.015"},
    {"零税率", "0"}, {"免税", "0"},   {"不征税", "0"},
};
constexpr char kZeroRate[] = "零税率";
constexpr char kExempt[] = "免税";
constexpr char kUntaxed[] = "不征税";
constexpr char kReducedRate[] = "1.5%";

/// What a zero rate means in `YHSLVBZ`.
constexpr char kExemptFlag[] = "1";
constexpr char kUntaxedFlag[] = "2";
constexpr char kNoExemptionFlag[] = "0";

/// From 5% on, goods of 百旺开票软件 take this exemption type by default.
constexpr int kLastFullRate = 5;
constexpr int kDefaultExemption = 3;
// The lengths of a classification code, and of the code that 百旺开票软件 makes of its own under one.
constexpr std::size_t kTaxClassCodeLength = 19;
constexpr std::size_t kExternalCodeLength = 21;

String RateText(double rate, const String& zeroRateFlag) {
    if (rate != 0) return FloatToStr(rate * 100) + "%";
    if (SameText(zeroRateFlag, kExemptFlag)) return kExempt;
    if (SameText(zeroRateFlag, kUntaxedFlag)) return kUntaxed;
    return kZeroRate;
}

/// Outside 百旺开票软件 the choice of rate is all that says what a zero rate means.
String ZeroRateFlag(const String& rateText) {
    if (rateText == kExempt) return kExemptFlag;
    if (rateText == kUntaxed) return kUntaxedFlag;
    return {};
}

/// Texts that stand for nothing else.
std::vector<TComboItem> TrimmedItems(const TStrings& texts) {
    std::vector<TComboItem> items;
    for (int i = 0; i < texts.Count(); ++i) items.push_back({Trim(texts[i]), {}});
    return items;
}

int IndexOf(const TStrings& list, const String& text) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] == text) return i;
    return -1;
}

}  // namespace

const TClassInfo TFrm_EditGoodsInfo::Info =
    Describe<TFrm_EditGoodsInfo, TQNUIViewForm>("TFrm_EditGoodsInfo", "f_Kelvora_QN_UIJCXX_EditGoodsInfo")
        .Property("GoodsManager", &TFrm_EditGoodsInfo::GoodsManager);

void TFrm_EditGoodsInfo::FormCreate() {
    ShadowForm = true;
    FCodedName.clear();
    FillTaxRates();
    Goods = MakeRef<TQN_JCXX_SPXX>();
    AfterShow = Handler(this, &TFrm_EditGoodsInfo::DoAfterShow);

    btnSave->OnClick = Handler(this, &TFrm_EditGoodsInfo::btnSaveClick);
    btnClose->OnClick = Handler(this, &TFrm_EditGoodsInfo::btnCloseClick);
    UseTitleBand(*this, *this, btnClose->OnClick);
    btnHelp->OnClick = Handler(this, &TFrm_EditGoodsInfo::btnHelpClick);
    cbbTaxRate->OnChange = Handler(this, &TFrm_EditGoodsInfo::cbbTaxRateChange);
    chkXSYHZC->OnClick = Handler(this, &TFrm_EditGoodsInfo::chkXSYHZCClick);
    edtSPMC->OnChange = Handler(this, &TFrm_EditGoodsInfo::edtSPMCChange);
}

void TFrm_EditGoodsInfo::FillTaxRates() {
    FillCombo(*cbbTaxRate, kTaxRates, 0);
}

void TFrm_EditGoodsInfo::FillPreferenceTypes() {
    FillCombo(*cbbYHLX, PreferenceNames ? TrimmedItems(*PreferenceNames) : std::vector<TComboItem>{});
}

void TFrm_EditGoodsInfo::SetPreferenceTypesText(const String& text) {
    if (text.empty()) return cbbYHLX->SetItemIndex(-1);
    TStringList parts;
    parts.SetCommaText(StringReplace(text, "、", ",", {rfReplaceAll}));
    cbbYHLX->SetEnabled(true);
    FillCombo(*cbbYHLX, TrimmedItems(parts), parts.Count() > 0 ? 0 : -1);
}

void TFrm_EditGoodsInfo::EnableTaxFields(bool on) {
    for (TControl* field :
         std::initializer_list<TControl*>{chkXSYHZC, edtSSFLMC, cbbYHLX, cbbMSLX, cbbTaxRate})
        field->SetEnabled(on);
}

void TFrm_EditGoodsInfo::SelectRate(const String& text) {
    cbbTaxRate->SetItemIndex(IndexOf(cbbTaxRate->Items(), text));
}

void TFrm_EditGoodsInfo::DoAfterShow() {
    FillPreferenceTypes();
    if (EditMode == omModify) {
        ShowGoods();
    } else {
        try {
            edtSPBM->SetText(GoodsManager->GenerateGoodsCode());
        } catch (const KVMsgException& error) {
            MsgDialogBox->ShowException(error);
        }
    }
    ShowExternalSoftwareFields();
}

void TFrm_EditGoodsInfo::ShowGoods() {
    IQN_JCXX_SPXX& goods = *Goods;
    edtSPBM->SetEnabled(false);
    edtSPBM->SetText(goods.GetSPBM());
    edtSPMC->SetText(goods.GetSPMC());
    edtGGXH->SetText(goods.GetGGXH());
    edtJLDW->SetText(goods.GetJLDW());
    edtDJ->SetText(FloatToStr(goods.GetDJ()));
    mmoBZ->SetText(goods.GetBZ());
    edtSSFLBM->SetText(goods.GetSSFLBM());
    edtSSFLMC->SetText(goods.GetSSFLMC());
    chkHSJBZ->SetChecked(goods.GetHSJBZ() == 1);

    const String rate = RateText(goods.GetSLV(), goods.GetYHSLVBZ());
    if (rate == kReducedRate) cbbTaxRate->SetEnabled(false);
    SelectRate(rate);
    chkXSYHZC->SetChecked(goods.GetXSYHZC() == "Y");
    if (!goods.GetSSFLBM().empty()) {
        try {
            SetPreferenceTypesText(GoodsManager->GetDiscountKindsBySSFLBM(goods.GetSSFLBM()));
        } catch (const KVMsgException& error) {
            MsgDialogBox->ShowException(error);
        }
    }
    cbbYHLX->SetItemIndex(IndexOf(cbbYHLX->Items(), goods.GetYHZCDM()));
    FLoadedSSFLBM = goods.GetSSFLBM();
    FExternalCodes = {{FLoadedSSFLBM, goods.GetBWSPFLBM()}};
}

void TFrm_EditGoodsInfo::btnHelpClick() {
    Owned<TFrm_SelectGoodsTaxClass> picker = Make<TFrm_SelectGoodsTaxClass>();
    picker->MsgDialogBox = MsgDialogBox;
    picker->GoodsManager = GoodsManager;
    picker->TitleText = "选择商品和服务税收分类编码";
    picker->GoodsName = TrimmedText(edtSPMC);
    picker->AppType = AppType;
    if (picker->ShowModal() == mrOk) TakeTaxClass(*picker);
}

void TFrm_EditGoodsInfo::TakeTaxClass(const TFrm_SelectGoodsTaxClass& picker) {
    edtSSFLBM->SetText(picker.SelectedSPBM);
    edtSSFLMC->SetText(picker.SelectedSPMC);
    SetPreferenceTypesText(picker.SelectedYHSM);
    if (!cbbTaxRate->GetEnabled()) cbbTaxRate->SetEnabled(true);
    chkXSYHZC->SetChecked(picker.SelectedXSYHBZ == "Y");
    cbbMSLX->SetItemIndex(IndexOf(cbbMSLX->RelateItems(), picker.SelectedYHSLVBZ));
    if (SameText(picker.SelectedYHSM, kReducedLevy)) cbbTaxRate->SetEnabled(false);
    SelectRate(picker.SelectedRate == "0%" ? String{kZeroRate} : picker.SelectedRate);
    TakeExternalSoftwareTaxClass();
}

void TFrm_EditGoodsInfo::btnSaveClick() {
    String suffix;
    if (!CheckInput(suffix)) return;
    FillGoods();
    // Once the progress window is up, a business error closes it and leaves the dialog open to try again.
    try {
        SaveGoods(suffix);
    } catch (const KVMsgException& error) {
        MsgDialogBox->ShowException(error);
    }
}

bool TFrm_EditGoodsInfo::CheckInput(String& suffix) {
    const auto refuse = [this](const String& message, TWinControl* field) {
        MsgDialogBox->ShowInfo(message);
        field->SetFocus();
        return false;
    };
    if (TrimmedText(edtSPBM).empty()) return refuse("商品编码不能为空，请输入。", edtSPBM);
    if (TrimmedText(edtSPMC).empty()) return refuse("商品名称不能为空，请输入。", edtSPMC);
    if (cbbTaxRate->GetItemIndex() < 0) return refuse("商品税率不能为空，请输入。", cbbTaxRate);
    const String price = TrimmedText(edtDJ);
    if (!price.empty() && !TryStrToFloat(price)) return refuse("单价必须是数字，请重新输入。", edtDJ);
    if (EditMode == omAdd && GoodsManager->CheckIsExistsGoods(TrimmedText(edtSPBM))) {
        MsgDialogBox->ShowWarning("商品编码已存在，请重新输入。");
        edtSPBM->SetFocus();
        return false;
    }

    const String code = TrimmedText(edtSSFLBM);
    if (code.empty()) return true;
    bool unsynchronised = false;
    const bool valid = GoodsManager->CheckTaxClassIsEnable(code, unsynchronised);
    if (unsynchronised) {
        suffix =
            "，税收分类编码未同步，请进入“基础设置—税收分类编码”，点击【更新】按钮，手工同步税收分类编码。";
        return true;
    }
    return valid || MsgDialogBox->ShowQuestion("对应税收分类已过期，是否保存？") == kAnswerYes;
}

void TFrm_EditGoodsInfo::FillGoods() {
    IQN_JCXX_SPXX& goods = *Goods;
    goods.SetNsrsbh(CurrentNsrsbh());
    goods.SetSPBM(TrimmedText(edtSPBM));
    goods.SetSPMC(TrimmedText(edtSPMC));
    goods.SetSpareText({});
    goods.SetGGXH(TrimmedText(edtGGXH));
    goods.SetJLDW(TrimmedText(edtJLDW));
    goods.SetDJ(TryStrToFloat(TrimmedText(edtDJ)).value_or(0));
    goods.SetSLV(TryStrToFloat(cbbTaxRate->SelectedRelateItem()).value_or(0));
    goods.SetHSJBZ(chkHSJBZ->GetChecked() ? 1 : 0);
    goods.SetBZ(TrimmedText(mmoBZ));
    goods.SetSSFLBM(TrimmedText(edtSSFLBM));
    goods.SetSSFLMC(TrimmedText(edtSSFLMC));
    goods.SetXSYHZC(chkXSYHZC->GetChecked() ? "Y" : "N");
    goods.SetYHZCDM(cbbYHLX->GetItemIndex() < 0 ? String{} : cbbYHLX->GetText());
    goods.SetYHSLVBZ(ZeroRateFlag(cbbTaxRate->GetText()));
}

void TFrm_EditGoodsInfo::SaveGoods(const String& suffix) {
    ProgressScope progress{ProgressBar, "正在保存商品信息..."};
    FillExternalSoftwareFields();
    GoodsManager->SaveSPXXToDB(Goods, EditMode);
    MsgDialogBox->ShowInfo("保存成功" + suffix);
    progress.Close();
    ModalResult = mrOk;
}

// 百旺开票软件, the invoicing software of application type "05", adds to a goods an exemption type beside
// its rate, and a code of its own (BWSPFLBM, 21 characters) made under a 19-character classification:
// - The exemption types show, and the rate proposes one.
// - A stored goods keeps its name; one that has the software's code keeps its tax fields as they are.
// - A picked classification belongs to the name of that moment: a new goods renamed afterwards loses it.
//   A picked code of the software's own keeps the tax fields as they are.
// - Saving takes the exemption type's flag, and asks the software for a code when the goods is newly
//   classified or has none. Whatever was picked and saved in between, a goods is saved with the code made
//   for it under its classification, or none: a code made under another would put its invoices there.

bool TFrm_EditGoodsInfo::IsBaiWang() const {
    return SameText(AppType, kAppTypeBaiWang);
}

void TFrm_EditGoodsInfo::ShowExternalSoftwareFields() {
    if (!IsBaiWang()) return;
    lblMSLX->SetVisible(true);
    cbbMSLX->SetVisible(true);
    FillExemptionTypes();
    if (EditMode != omModify) return;
    edtSPMC->SetReadOnly(true);
    if (Goods->GetBWSPFLBM().size() == kExternalCodeLength) EnableTaxFields(false);
    if (SameText(Goods->GetYHSLVBZ(), kNoExemptionFlag)) Goods->SetYHSLVBZ({});
    cbbMSLX->SetItemIndex(IndexOf(cbbMSLX->RelateItems(), Goods->GetYHSLVBZ()));
}

void TFrm_EditGoodsInfo::FillExemptionTypes() {
    std::vector<TComboItem> kinds;
    if (ExemptionKinds)
        for (int i = 0; i < ExemptionKinds->Count(); ++i)
            kinds.push_back({ExemptionKinds->NameAt(i), ExemptionKinds->ValueAt(i)});
    FillCombo(*cbbMSLX, kinds, 0);
}

void TFrm_EditGoodsInfo::cbbTaxRateChange() {
    cbbMSLX->SetItemIndex(cbbTaxRate->GetItemIndex() > kLastFullRate ? kDefaultExemption : 0);
}

void TFrm_EditGoodsInfo::TakeExternalSoftwareTaxClass() {
    if (!IsBaiWang()) return;
    FCodedName = TrimmedText(edtSPMC);
    if (edtSSFLBM->GetText().size() == kExternalCodeLength) EnableTaxFields(false);
}

void TFrm_EditGoodsInfo::edtSPMCChange() {
    if (EditMode != omAdd || !IsBaiWang()) return;
    if (TrimmedText(edtSSFLBM).empty() || TrimmedText(edtSPMC) == FCodedName) return;
    // The code was made for the name as it was.
    edtSSFLBM->SetText({});
    edtSSFLMC->SetText({});
    chkXSYHZC->SetChecked(false);
    cbbYHLX->SetItemIndex(-1);
    cbbTaxRate->SetItemIndex(0);
    cbbMSLX->SetItemIndex(0);
}

void TFrm_EditGoodsInfo::FillExternalSoftwareFields() {
    if (!IsBaiWang()) return;
    // Without an exemption type to take, the rate says what a zero rate means.
    if (cbbMSLX->GetItemIndex() >= 0) Goods->SetYHSLVBZ(cbbMSLX->SelectedRelateItem());
    UpdateExternalCode();
}

void TFrm_EditGoodsInfo::UpdateExternalCode() {
    IQN_JCXX_SPXX& goods = *Goods;
    const String taxClass = goods.GetSSFLBM();
    // Whatever was picked, refused or made in between, the goods has only the code made for it under its
    // classification when the dialog decides whether to ask: back under the one that it was stored with, it
    // has its stored code again and needs no other.
    goods.SetBWSPFLBM(ExternalCodeUnder(taxClass));
    if (edtSSFLBM->GetText().size() != kTaxClassCodeLength) return;
    if (!goods.GetBWSPFLBM().empty() && taxClass == FLoadedSSFLBM) return;
    String code;
    if (!RequestExternalCode(code)) return;
    goods.SetBWSPFLBM(code);
    FExternalCodes[taxClass] = code;
}

String TFrm_EditGoodsInfo::ExternalCodeUnder(const String& taxClass) const {
    if (const auto made = FExternalCodes.find(taxClass); made != FExternalCodes.end()) return made->second;
    // A code of the software's own picked as the classification belongs to no other one; the goods keeps it
    // when it is its own.
    for (const auto& [madeUnder, code] : FExternalCodes)
        if (!code.empty() && code == taxClass) return code;
    return {};
}

bool TFrm_EditGoodsInfo::RequestExternalCode(String& code) {
    IQN_JCXX_SPXX& goods = *Goods;
    return GoodsManager->AddBWCustomSSFLBM(
        goods.GetSSFLBM(), goods.GetSPMC(), {}, {}, goods.GetGGXH(), goods.GetJLDW(),
        FloatToStr(goods.GetDJ()), chkXSYHZC->GetChecked() ? "1" : "0", cbbYHLX->GetText(),
        FloatToStr(goods.GetSLV()), goods.GetYHSLVBZ(), IntToStr(goods.GetHSJBZ()), code);
}

}  // namespace kv
