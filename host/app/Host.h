#pragma once

#include "host/app/MainForm.h"
#include "host/app/Options.h"
#include "host/business/Business.h"
#include "host/services/DialogBox.h"
#include "host/services/Module.h"
#include "platform/forms/Application.h"

namespace kv::host {

/// The module's views, by the names of their classes.
inline constexpr char kGoodsView[] = "TFrm_GoodsInfoManage";
inline constexpr char kCustomersView[] = "TfrmCustomerInfoManage";
inline constexpr char kSettingsView[] = "TfrmJcxxMain";
inline constexpr char kWebView[] = "TfrmVexa";
inline constexpr char kIntelligentCodingView[] = "TFrm_GoodsIntelligentCode";

/// The whole host: its data, its services, the loaded module and the main window. The program makes one and
/// calls `Run`; whoever has a message loop of their own can drive one instead.
class THost {
public:
    /// Throws, with a message for the user, when the data folder or the module cannot be used.
    explicit THost(THostOptions options);
    ~THost();

    /// Shows the first view, and returns when the user has closed the window.
    void Run();
    /// Shows the main window with this view in it. A view is made once and then kept; it loads its data
    /// when the waiting messages are handled.
    TForm& OpenView(const String& className);
    /// Tells every view, the hidden ones too.
    void SwitchCompany(const String& nsrsbh);

    TMainForm& MainForm() { return *mainForm_; }
    const TBusiness& Business() const { return business_; }
    const TObjectFactory& Factory() const { return module_.Factory(); }
    TDialogBox& Messages() { return *dialogBox_; }
    TProgressBar& ProgressBar() { return *progressBar_; }

    static constexpr char kLogName[] = "Kelvora.log";

private:
    Ref<IQNUIView> View(const String& className);
    void Inject(TObject& view);
    void ShowCompanyMenu();

    // In the order in which they depend on each other.
    THostOptions options_;
    Ref<ILogger> logger_;
    TBusiness business_;
    Ref<TProgressBar> progressBar_;
    Ref<TDialogBox> dialogBox_;
    ScopedValue<decltype(TApplication::OnException)> exceptionHandler_;
    TModule module_;
    Owned<TMainForm> mainForm_;
    std::map<String, Ref<IQNUIView>> views_;
    Weak<TForm> shownView_;
};

}  // namespace kv::host
