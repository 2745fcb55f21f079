#include <algorithm>

#include "controls/base/KvCustomComboBox.h"
#include "controls/base/KvCustomEdit.h"
#include "controls/base/KvCustomMemo.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "tests/views/sweep/Sweep.h"

namespace kv {
namespace {

using testing::Contains;
using testing::StartsWith;

/// No action makes this many calls of the host.
constexpr int kMostCalls = 60;

const std::vector<TSweptAction>& AllActions() {
    static const std::vector<TSweptAction> actions = [] {
        std::vector<TSweptAction> all;
        for (auto&& rows :
             {CustomerActions(), GoodsActions(), SettingsActions(), CodingActions(), WebActions()})
            all.insert(all.end(), rows.begin(), rows.end());
        return all;
    }();
    return actions;
}

bool HasCall(const TStringDynArray& calls, const char* start) {
    return std::ranges::any_of(calls, [start](const String& call) { return call.starts_with(start); });
}

/// Whether a call that begins so was made and did not fail.
bool Completed(const TStringDynArray& calls, const char* start, std::optional<std::size_t> failed) {
    for (std::size_t index = 0; index < calls.size(); ++index)
        if (calls[index].starts_with(start) && index != failed) return true;
    return false;
}

/// Whether the calls and the screen show that the action has done its work: the call that does it, where
/// there is one, and what the screen shows, where the action says.
bool Worked(TStage& stage, const TSweptAction& action, const TStringDynArray& calls) {
    return (!action.Done || HasCall(calls, action.Done)) && (!action.Shows || action.Shows(stage));
}

/// Whether a message box tells the user something, as opposed to asking.
bool IsNotice(const String& call) {
    return call.starts_with("Show") && !call.starts_with("ShowConfirm") &&
           !call.starts_with("ShowQuestion") && !call.starts_with("ShowModal");
}

/// The texts of every edit, memo and combo box inside `control`.
void CollectTyped(const TWinControl& control, TStringDynArray& texts) {
    for (TControl* child : control.Controls()) {
        if (dynamic_cast<TKvCustomEdit*>(child) || dynamic_cast<TKvCustomMemo*>(child) ||
            dynamic_cast<TKvCustomComboBox*>(child))
            texts.push_back(child->GetName() + "=" + child->GetText());
        if (auto* parent = dynamic_cast<TWinControl*>(child)) CollectTyped(*parent, texts);
    }
}

TStringDynArray Typed(const TStage& stage) {
    TStringDynArray texts;
    if (stage.typing) CollectTyped(*stage.typing, texts);
    return texts;
}

/// The services that the view of a stage has been given.
TStringDynArray InjectedServices(TStage& stage) {
    TStringDynArray names;
    for (TClass type = &stage.form->ClassType(); type; type = type->Parent)
        for (const TPropertyInfo& property : type->Properties) {
            if (property.Kind != tkInterface || !property.Set) continue;
            const TVariant value = property.Get(*stage.form);
            const auto* service = std::get_if<Ref<IInterface>>(&value);
            if (service && *service) names.push_back(property.Name);
        }
    return names;
}

/// Runs the actions with a user who picks the stage's file and a clock that stands still.
class FailureSweep : public DesktopTest {
protected:
    /// Fails each call of the action in turn, until the action gets through, on one stage. A try that fails
    /// after the work is done leaves the next ones nothing to do.
    void FailEachCall(const TSweptAction& action, TFailureKind kind) {
        TStage stage;
        Begin(stage, action);
        bool done = false;
        // What each try called, for the message of a failure.
        String tries;
        for (int skipped = 0; skipped < kMostCalls; ++skipped) {
            SCOPED_TRACE(Format("failing the call after %d", skipped));
            const TStringDynArray typed = Typed(stage);
            stage.host.FailAfter(skipped, kind);
            action.Act(stage);
            const bool struck = stage.host.EndFailure();
            const TStringDynArray calls = stage.host.TakeCalls();
            const TStringDynArray errors = TakeErrors();
            tries += "\n" + testing::PrintToString(calls);
            EXPECT_FALSE(stage.host.ProgressIsOpen());
            if (!struck) {
                EXPECT_TRUE(done || Worked(stage, action, calls))
                    << "did not get through; the tries called:" << tries;
                if (action.Reported && !done) {
                    EXPECT_TRUE(HasCall(calls, action.Reported));
                }
                if (action.Shows) ExpectToWorkAgain(stage, action);
                return;
            }
            const std::optional<std::size_t> failed = stage.host.StruckCall();
            SCOPED_TRACE("after " + stage.host.StruckOperation() + "()");
            EXPECT_TRUE(!errors.empty() || std::ranges::any_of(calls, IsNotice)) << "nobody was told";
            if (action.Reported && HasCall(calls, action.Reported)) {
                EXPECT_TRUE(Completed(calls, action.Work ? action.Work : action.Done, failed))
                    << "success was reported for work that failed";
            }
            EXPECT_EQ(Typed(stage), typed) << "what the user typed is lost";
            done = done || (action.Done && Completed(calls, action.Done, failed));
        }
        ADD_FAILURE() << "never got through";
    }

    /// The action where each object that the host returns is nil.
    void AnswerNil(const TSweptAction& action) {
        TStage stage;
        Begin(stage, action);
        stage.host.AnswerNil();
        action.Act(stage);
        ExpectClearEnd(stage, action, !action.StopsQuietly);
    }

    /// The action on a view that lacks each of the services that it uses, in turn.
    void OmitEachService(const TSweptAction& action) {
        TStringDynArray services;
        {
            TStage probe;
            Begin(probe, action);
            action.Act(probe);
            std::ranges::copy_if(InjectedServices(probe), std::back_inserter(services),
                                 [&probe](const String& name) { return probe.host.Used(name); });
            probe.host.TakeCalls();
            TakeErrors();
        }
        // One that only shows its work on the screen may use none.
        if (!action.Shows) {
            ASSERT_FALSE(services.empty());
        }
        for (const String& omitted : services) {
            SCOPED_TRACE("without " + omitted);
            TStage stage{omitted};
            Begin(stage, action);
            action.Act(stage);
            // Some pages do without a service that they were not given, and say nothing.
            ExpectClearEnd(stage, action, false);
        }
    }

private:
    /// Once the host has let an action through that only shows its work on the screen, it works again.
    void ExpectToWorkAgain(TStage& stage, const TSweptAction& action) {
        SCOPED_TRACE("the second time");
        action.Act(stage);
        EXPECT_FALSE(stage.host.ProgressIsOpen());
        EXPECT_TRUE(action.Shows(stage)) << "does not work a second time";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        stage.host.TakeCalls();
    }

    void Begin(TStage& stage, const TSweptAction& action) {
        stage_ = &stage;
        action.Open(stage);
        stage.host.TakeCalls();
        ExpectClearErrors(TakeErrors());
    }

    /// Errors may reach the application, which shows them, but each must say something.
    static void ExpectClearErrors(const TStringDynArray& errors) {
        for (const String& error : errors) EXPECT_FALSE(Trim(error).empty());
    }

    /// An action that cannot work claims nothing, and tells the user so if it `mustTell`.
    void ExpectClearEnd(TStage& stage, const TSweptAction& action, bool mustTell) {
        const TStringDynArray calls = stage.host.TakeCalls();
        const TStringDynArray errors = TakeErrors();
        EXPECT_FALSE(stage.host.ProgressIsOpen());
        ExpectClearErrors(errors);
        if (mustTell && !Worked(stage, action, calls)) {
            EXPECT_TRUE(!errors.empty() || std::ranges::any_of(calls, IsNotice))
                << "nobody was told: " << testing::PrintToString(calls);
        }
        if (action.Reported && HasCall(calls, action.Reported)) {
            EXPECT_TRUE(HasCall(calls, action.Work ? action.Work : action.Done))
                << "success was reported for work that was not done";
        }
    }

    TStage* stage_ = nullptr;
    ScopedValue<decltype(ChooseFile)> chooseFile_{ChooseFile,
                                                  [this](const TOpenDialog&) { return stage_->chosenFile; }};
    ScopedValue<decltype(Clock)> clock_{Clock, [] { return EncodeDate(2026, 12, 29) + 0.5; }};
    ScopedValue<decltype(ListPrinters)> printers_{ListPrinters, [] {
                                                      return TPrinterList{{"激光打印机"}, 0};
                                                  }};
};

TEST_F(FailureSweep, EveryActionSurvivesEachFailingCallAndThenWorks) {
    for (const TSweptAction& action : AllActions())
        for (const TFailureKind kind : {fkBusiness, fkPlain}) {
            SCOPED_TRACE(
                Format("%s, %s", action.Name, kind == fkBusiness ? kBusinessFailure : kPlainFailure));
            FailEachCall(action, kind);
        }
}

TEST_F(FailureSweep, EveryActionSurvivesNilAnswers) {
    for (const TSweptAction& action : AllActions()) {
        SCOPED_TRACE(action.Name);
        AnswerNil(action);
    }
}

TEST_F(FailureSweep, EveryActionSurvivesAServiceThatWasNeverInjected) {
    for (const TSweptAction& action : AllActions()) {
        SCOPED_TRACE(action.Name);
        OmitEachService(action);
    }
}

}  // namespace
}  // namespace kv
