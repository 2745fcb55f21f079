#pragma once

#include "tests/support/ViewTest.h"

// The failure sweep: every user action of every view and dialog, run while the host fails, answers nil or
// lacks a service. The actions are rows of one table; a view joins the sweep by adding its rows.

namespace kv {

/// One sweep case: a host of its own, and the view that an action is tried on.
class TStage {
public:
    /// `omitted` names a published service that the view is not given.
    explicit TStage(String omitted = {}) : omitted_{std::move(omitted)} {}
    TStage(const TStage&) = delete;

    /// Makes the view, gives it the host's services, lets `before` set it up and shows it.
    template <class View>
    View& Show(const std::function<void(View&)>& before = {}) {
        Owned<View> view = Make<View>();
        host.Inject(*view);
        if (!omitted_.empty()) SetPropValue(*view, omitted_, TVariant{});
        if (before) before(*view);
        View& shown = *view;
        form = std::move(view);
        typing = &shown;
        ShowAndWait(shown);
        Pump();
        return shown;
    }

    /// Hides the view and shows it again, as a user who comes back to it.
    void ShowAgain() {
        form->Hide();
        ShowAndWait(*form);
        Pump();
    }

    /// Calls the view as the host does, which hands whatever it throws to the application.
    void HostCalls(const std::function<void()>& call) { Application().Guard(call); }

    template <class View>
    View& As() {
        return dynamic_cast<View&>(*form);
    }

    // The host outlives the view.
    ScriptedHost host;
    Owned<TForm> form;
    /// Where the user has typed what a failed action must leave as it was.
    TWinControl* typing = nullptr;
    /// What the user picks in a file dialog.
    std::optional<String> chosenFile;

private:
    String omitted_;
};

/// A user action, from where the user starts it to what shows that it has worked.
struct TSweptAction {
    const char* Name;
    /// Brings a new stage to where the action starts.
    std::function<void(TStage&)> Open;
    std::function<void(TStage&)> Act;
    /// The beginning of the call that does the work; none where no recorded call shows it.
    const char* Done;
    /// The beginning of the message that tells the user that the work is done, if there is one.
    const char* Reported = nullptr;
    /// The beginning of the call whose work that message reports, where it is not `Done`.
    const char* Work = nullptr;
    /// Whether the action may stop without a word when the host answers nil, as it is specified to.
    bool StopsQuietly = false;
    /// What shows on screen that the action has worked, where a call does not show it all. Such an action
    /// is also tried a second time.
    std::function<bool(TStage&)> Shows = {};
};

/// The actions of the customer list and its dialog.
std::vector<TSweptAction> CustomerActions();
/// The actions of the goods list and of its dialogs.
std::vector<TSweptAction> GoodsActions();
/// The actions of the basic-settings view and its pages, the tax classification page among them.
std::vector<TSweptAction> SettingsActions();
/// The actions of the web invoicing page.
std::vector<TSweptAction> WebActions();
/// The actions of intelligent coding and of the manual coding dialog.
std::vector<TSweptAction> CodingActions();

}  // namespace kv
