/*
 * Shows and stores how the sales list is printed: the printer, two offsets and whether it prints
 * after issuing. `Load` fills the controls from the business layer, `IsModified` compares them
 * with what that layer returns at that moment, and `Save` checks and limits the input before
 * `Store` writes it to the host's storage. The preview runs beside this on sample rows and takes
 * no part in loading or saving.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"

#include <algorithm>

#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/Format.h"
#include "views/common/Behaviours.h"
#include "views/settings/SalesListSample.h"
#include "views/settings/SettingFields.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QDVIewFullScreen.h"

namespace kv {
namespace {

constexpr char kStorageName[] = "PrintInfoSet";
/// In millimetres, either way.
constexpr double kMaxOffset = 100;

// Rewrites the edit's text as a whole number from -100 to 100. For example, 250 becomes 100, -130
// becomes -100, and text that is no number becomes 0.
void LimitOffset(TControl& edit) {
    const double offset = TryStrToFloat(edit.GetText()).value_or(0);
    edit.SetText(FloatToFixed(std::clamp(offset, -kMaxOffset, kMaxOffset), 0));
}

// The sample is built anew at each call and handed on as XML text, so the page and the large
// window share no data set.
String SamplePacket() {
    TClientDataSet table = BuildSampleListDataSet();
    FillSampleListRows(table);
    return table.XMLData();
}

}  // namespace

void TfrmQdSetting::Load() {
    edtUpDownOffset->Clear();
    edtLeftRightOffset->Clear();
    Cursor = crDefault;
    // The list has to be filled before a stored printer index can be selected in it. This also
    // selects the default printer, which stays when nothing is stored.
    LoadPrinters();
    if (!DataControl) return;
    const Ref<IGoodsListPrintParameters> stored = DataControl->GetGoodsListPrintParameters();
    FPrintAfterIssue = stored && stored->GetPrintSalesListAfterIssued();
    (FPrintAfterIssue ? rbPrintSaleReport : rbNonePrintSaleReport)->SetChecked(true);
    // With nothing stored, the offsets stay empty and the default printer stays selected.
    // `IsModified` takes exactly that state as unchanged.
    if (!stored) return;
    cbbPrinterList->SetItemIndex(stored->GetPrinterIndex());
    edtLeftRightOffset->SetText(FloatToStr(stored->GetOffSetX()));
    edtUpDownOffset->SetText(FloatToStr(stored->GetOffSetY()));
}

bool TfrmQdSetting::IsModified() {
    // Without a company there is nothing to save for, so `ConfirmLeave` lets the user go without a
    // question.
    if (Nsrsbh.empty()) return false;
    if (rbPrintSaleReport->GetChecked() != FPrintAfterIssue) return true;
    // While the settings cannot be read, asking for them again would keep the user from leaving.
    const auto stored = DataControl && !LoadFailed() ? DataControl->GetGoodsListPrintParameters() : nullptr;
    if (!stored)
        return !edtLeftRightOffset->GetText().empty() || !edtUpDownOffset->GetText().empty() ||
               PrinterDiffersFrom(FDefaultPrinterIndex);
    // The offsets are compared as text, in the same `FloatToStr` form that `Load` puts in the
    // edits, so an untouched page comes out equal.
    return PrinterDiffersFrom(stored->GetPrinterIndex()) ||
           edtLeftRightOffset->GetText() != FloatToStr(stored->GetOffSetX()) ||
           edtUpDownOffset->GetText() != FloatToStr(stored->GetOffSetY());
}

bool TfrmQdSetting::Save() {
    if (cbbPrinterList->Items().Count() == 0) return Refuse(ncNoPrinter, *cbbPrinterList);
    // The tests for empty edits come before `LimitOffset`, which would turn an empty edit into 0
    // and so hide that the value is missing.
    if (TrimmedText(edtUpDownOffset).empty()) return Refuse(ncUpDownOffsetMissing, *edtUpDownOffset);
    if (TrimmedText(edtLeftRightOffset).empty()) return Refuse(ncLeftRightOffsetMissing, *edtLeftRightOffset);
    // A click on a tab leaves the focus in the edit, so its exit handler may not have run.
    LimitOffset(*edtUpDownOffset);
    LimitOffset(*edtLeftRightOffset);
    Store();
    // The new choice becomes the one that `IsModified` compares with. The printer and the offsets
    // need no such copy, since they are compared with the stored parameters.
    FPrintAfterIssue = rbPrintSaleReport->GetChecked();
    MsgDialogBox->ShowMessageByCode(ncPrintSettingsSaved);
    return true;
}

void TfrmQdSetting::FormCreate() {
    OnShow = Handler(this, &TfrmQdSetting::FormShow);
    btnSave->OnClick = Handler(this, &TfrmQdSetting::btnSaveClick);
    btnShowFullScreen->OnClick = Handler(this, &TfrmQdSetting::btnShowFullScreenClick);
    UsePressedLook({btnSave, btnShowFullScreen});
    for (TXPTilerEditEx* edit : {edtUpDownOffset, edtLeftRightOffset}) {
        edit->OnKeyPress = edtUpDownOffsetKeyPress;
        edit->OnExit = Handler(this, &TfrmQdSetting::edtUpDownOffsetExit);
    }
    // Last, because the page is to work without the library.
    preview_.Load();
}

void TfrmQdSetting::FormShow() {
    FTemplatePath = TSalesListPreview::TemplatePath();
    // A preview that cannot be drawn is only reported; the settings on the page can still be
    // edited and saved.
    try {
        preview_.Show(*pnlListModule, FTemplatePath, SamplePacket());
    } catch (const std::exception& error) {
        MsgDialogBox->ShowInfo(error.what());
    }
}

void TfrmQdSetting::btnShowFullScreenClick() {
    const String packet = SamplePacket();
    auto window = Make<TfrmQDVIewFullScreen>();
    window->ReportData = packet;
    // The modal window handles messages while it is open, and the page may be destroyed meanwhile.
    // After `ShowModal` no member may be used until `self` has been tested.
    const Weak<TfrmQdSetting> self{this};
    window->ShowModal();
    window.reset();
    if (self) FormShow();
}

void TfrmQdSetting::edtUpDownOffsetKeyPress(TObject* sender, wchar_t& key) {
    FilterKey(sender, key, SuitsWholeNumber);
}

void TfrmQdSetting::edtUpDownOffsetExit(TObject* sender) {
    // The focus also leaves when the page is hidden, which is no change of the user's.
    if (GetVisible()) LimitOffset(static_cast<TControl&>(*sender));
}

void TfrmQdSetting::LoadPrinters() {
    const TPrinterList printers = ListPrinters();
    cbbPrinterList->Items().Assign(printers.Names);
    // Without printers the remembered default keeps its old value. That does no harm, because
    // `PrinterDiffersFrom` answers false for an empty list.
    if (printers.Names.empty()) return;
    FDefaultPrinterIndex = printers.DefaultIndex;
    cbbPrinterList->SetItemIndex(FDefaultPrinterIndex);
}

bool TfrmQdSetting::PrinterDiffersFrom(int index) {
    return cbbPrinterList->Items().Count() > 0 && cbbPrinterList->GetItemIndex() != index;
}

bool TfrmQdSetting::Refuse(TNoticeCode notice, TWinControl& control) {
    MsgDialogBox->ShowMessageByCode(notice);
    control.SetFocus();
    return false;
}

void TfrmQdSetting::Store() {
    const Ref<IStorage> root = GetQNContext()->GetRootUserData();
    Ref<IStorage> node = root->FindStorage(kStorageName);
    // The node is made at the first save; later saves find it and overwrite its values.
    if (!node) node = root->AddStorage(kStorageName);
    node->SetValue("PrintSalesListAfterIssued", rbPrintSaleReport->GetChecked() ? "True" : "False");
    node->SetValue("PrinterIndex", IntToStr(cbbPrinterList->GetItemIndex()));
    // Y is the up-down offset and X the left-right one. `Load` reads them back the same way round,
    // so both places must change together.
    node->SetValue("OffSetY", edtUpDownOffset->GetText());
    node->SetValue("OffSetX", edtLeftRightOffset->GetText());
}

}  // namespace kv
