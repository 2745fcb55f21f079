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
    };
}

}  // namespace kv
