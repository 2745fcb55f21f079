#include "host/services/DialogBox.h"

namespace kv::host {
namespace {

struct TNotice {
    TNoticeCode Code;
    TMessageKind Kind;
    const char* Text;
};

constexpr TNotice kNotices[] = {
    {ncPrintSettingsSaved, mkInfo, "清单打印设置保存成功。"},
    {ncUpDownOffsetMissing, mkWarning, "请输入上下偏移。"},
    {ncLeftRightOffsetMissing, mkWarning, "请输入左右偏移。"},
    {ncNoPrinter, mkWarning, "没有找到打印机，请先安装打印机。"},
    {ncSettingsSaved, mkInfo, "保存成功。"},
};

}  // namespace

void TDialogBox::ShowMessageByCode(int code, int /*options*/) {
    const auto notice = std::ranges::find(kNotices, code, &TNotice::Code);
    if (notice == std::end(kNotices)) RaiseNotSupported(Format("ShowMessageByCode(%d)", code));
    Show(notice->Kind, notice->Text);
}

void TDialogBox::ShowException(const std::exception& error) {
    logger_->SetCategory(nullptr);
    logger_->Error(error.what(), nullptr);
    // A paint that fails would fail again behind the box, and pile up boxes without end.
    if (showingException_) return;
    const ScopedValue showing{showingException_, true};
    Show(mkError, error.what());
}

int TDialogBox::Show(TMessageKind kind, const String& text, int defaultAnswer) {
    const auto progressAside = progress_->StepAside();
    const auto box = Make<TMessageForm>(kind, text, defaultAnswer);
    box->OnWaiting = OnWaiting;
    return box->ShowModal() == kAnswerYes ? kAnswerYes : kAnswerNo;
}

}  // namespace kv::host
