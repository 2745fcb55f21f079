#include "platform/forms/Dialogs.h"
#include "tests/views/sweep/Sweep.h"
#include "views/web/f_kelvora_QNV_JCXX_VEXA.h"

namespace kv {
namespace {

using Vexa = TfrmVexa;

/// Nothing listens there, so the browser's request fails at once.
constexpr char kNowhere[] = "http://127.0.0.1:9/vexa";
constexpr char kNavigated[] = "Log.Debug(http://127.0.0.1:9/vexa?";

/// The web invoicing page for the first company, which then makes the second current.
void OpenVexa(TStage& stage) {
    stage.Show<Vexa>([](Vexa& view) { view.Url = kNowhere; });
    stage.host.Nsrsbh = stage.host.Accounts[1].Nsrsbh;
}

/// Clicks the link to the companion app, and answers whether the system's browser was asked for it.
TSweptAction DownloadLink() {
    const auto opened = std::make_shared<bool>(false);
    return {.Name = "网页开票 下载票夹",
            .Open = OpenVexa,
            .Act =
                [opened](TStage& stage) {
                    *opened = false;
                    const ScopedValue browser{ShellOpen, [opened](const String&, const String& parameters) {
                                                  *opened = !parameters.empty();
                                                  return true;
                                              }};
                    Click(*stage.As<Vexa>().XPTillerLabel3);
                },
            .Done = nullptr,
            .Shows = [opened](TStage&) { return *opened; }};
}

}  // namespace

std::vector<TSweptAction> WebActions() {
    return {
        {"网页开票 换公司", OpenVexa,
         [](TStage& stage) { stage.HostCalls([&] { stage.As<Vexa>().RefreshCompany(); }); }, kNavigated},
        {"网页开票 显示",
         [](TStage& stage) {
             // Without a company, the first show loads nothing.
             stage.host.Nsrsbh.clear();
             stage.Show<Vexa>([](Vexa& view) { view.Url = kNowhere; });
             stage.host.Nsrsbh = stage.host.Accounts[1].Nsrsbh;
         },
         [](TStage& stage) { stage.ShowAgain(); }, kNavigated},
        DownloadLink(),
    };
}

}  // namespace kv
