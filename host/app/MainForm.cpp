#include "host/app/MainForm.h"

#include "host/services/Palette.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"

namespace kv::host {
namespace {

/// What the largest view is designed for, and what views get at first.
constexpr TSize kLeastViewSize{1094, 655};
constexpr TSize kFirstViewSize{1200, 680};
constexpr int kBarHeight = 48;
constexpr int kTitleWidth = 140;
constexpr int kTabWidth = 112;
constexpr int kCompanyWidth = 320;
constexpr int kBarFontHeight = -15;
constexpr int kTitleFontHeight = -19;

}  // namespace

void TMainForm::LoadLayout() {
    SetName("frmHost");
    SetCaption("开票助手");
    SetColor(kPaperColor);
    Position = poScreenCenter;
    // On a small screen, a window whose edges can be reached counts for more than a view's design size.
    const TRect screen = WorkArea();
    SetClientSize(kLeastViewSize.cx, kBarHeight + kLeastViewSize.cy);
    const TSizeConstraints least{std::min(GetWidth(), screen.Width()),
                                 std::min(GetHeight(), screen.Height())};
    SetClientSize(kFirstViewSize.cx, kBarHeight + kFirstViewSize.cy);
    SetBounds(0, 0, std::min(GetWidth(), screen.Width()), std::min(GetHeight(), screen.Height()));
    SetConstraints(least);

    pnlBar_ = &AddControl<TPanel>(*this, *this, "pnlBar", {0, 0, ClientWidth(), kBarHeight});
    pnlBar_->SetAlign(alTop);
    pnlBar_->SetColor(kBrandColor);
    pnlBar_->Font().SetHeight(kBarFontHeight);

    auto& title = AddControl<TLabel>(*this, *pnlBar_, "lblProduct", {0, 0, kTitleWidth, kBarHeight});
    title.SetCaption(GetCaption());
    title.SetAlignment(taCenter);
    title.SetLayout(tlCenter);
    title.Font().SetHeight(kTitleFontHeight);
    title.Font().SetColor(clWhite);

    btnCompany = &AddControl<TFlatButton>(*this, *pnlBar_, "btnCompany", {0, 0, kCompanyWidth, kBarHeight});
    btnCompany->SetAlign(alRight);
    btnCompany->DropsDown = true;

    pnlViews = &AddControl<TPanel>(*this, *this, "pnlViews", {});
    pnlViews->SetAlign(alClient);
}

TFlatButton& TMainForm::AddTab(const String& className, const String& caption) {
    const int place = static_cast<int>(tabs_.size());
    auto& tab = AddControl<TFlatButton>(*this, *pnlBar_, "tab" + className,
                                        Bounds(kTitleWidth + place * kTabWidth, 0, kTabWidth, kBarHeight));
    tab.SetCaption(caption);
    tab.SetTabOrder(place);
    tabs_[className] = &tab;
    return tab;
}

void TMainForm::SelectTab(const String& className) {
    for (const auto& [name, tab] : tabs_) tab->SetSelected(name == className);
    if (tabs_.contains(className)) tabs_[className]->SetFocus();
}

}  // namespace kv::host
