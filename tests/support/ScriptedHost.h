#pragma once

#include <array>
#include <map>
#include <set>

#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/rtl/ClassInfo.h"

namespace kv {

struct TScriptedAccount {
    String Nsrsbh, Nsrmc, KPJMC, KPJH;
};

enum TFailureKind { fkBusiness, fkPlain };

class ScriptedService;

/// The messages of the two kinds of failure.
inline constexpr char kBusinessFailure[] = "业务错误";
inline constexpr char kPlainFailure[] = "意外错误";
/// The code that `AddBWCustomSSFLBM` hands back when it refuses, whatever code was put in as its answer: a
/// view that takes it has taken the code of a refused request.
inline constexpr char kRefusedCode[] = "999999999999999999999";

/// Everything that a view needs of its host. It records the calls, gives the answers that a test has put in,
/// and can make any call fail. While it lives, it is the module's host context.
///
/// A call is recorded under its operation's name, with its arguments as plain text:
///
///     DeleteGoodsInfo([3, 5])    ShowInfo(保存成功)    Progress.SetText(正在保存...)    Log.Error(...)
///
/// A goods record or query condition shows its filled values, as in `{SPBM=001, SLV=0.13}`. What only
/// reads the fields below is not recorded.
class ScriptedHost {
public:
    ScriptedHost();
    ScriptedHost(const ScriptedHost&) = delete;
    ~ScriptedHost();

    /// Sets each of the view's published properties that the host has a service for.
    void Inject(TObject& view);
    /// The service for the published property of this name.
    template <class I>
    Ref<I> Service(const String& property) {
        return InterfaceCast<I>(services_.at(property));
    }

    /// What the operation returns from now on; at first that is 0, false, empty or nil, but questions are
    /// answered with yes, and changes to customers and accounts succeed. An out parameter is named as in
    /// "ImportSPXX.failCount"; a refused `AddBWCustomSSFLBM` hands back `kRefusedCode`, not the answered
    /// code.
    template <class T>
    void Answer(const String& operation, const T& value) {
        answers_[operation] = ToVariant(value);
    }
    void Answer(const String& operation, const char* text) { Answer(operation, String{text}); }
    /// Runs `action` inside each call of the operation, before it answers.
    void During(const String& operation, std::function<void()> action) { actions_[operation] = action; }

    /// Makes the next call of the operation throw.
    void Fail(const String& operation, TFailureKind kind = fkBusiness) { failures_[operation] = kind; }
    /// Lets `skipped` calls pass and makes the next throw, whichever it is. Message boxes, the progress
    /// window and the log never fail.
    void FailAfter(int skipped, TFailureKind kind) { countdown_ = {skipped, kind}; }
    /// Withdraws `FailAfter`, and tells whether it had struck.
    bool EndFailure() { return !std::exchange(countdown_, std::nullopt); }
    /// The operation that the last `FailAfter` made throw.
    const String& StruckOperation() const { return struck_; }
    /// Where the call that it made throw stands among those that `TakeCalls` gives; none for an operation
    /// that is not recorded.
    std::optional<std::size_t> StruckCall() const { return struckCall_; }
    /// Has every operation that answers an object answer nil from now on, the settings that it reads
    /// included. Questions and changes keep their answers.
    void AnswerNil();

    /// Whether the service for the published property of this name may have been used: whether it has
    /// been called at all, or is a plain value.
    bool Used(const String& property) const;

    /// The calls since the last time.
    TStringDynArray TakeCalls() { return std::exchange(calls_, {}); }
    bool ProgressIsOpen() const { return progressOpen_; }

    /// The current company.
    String Nsrsbh = "91110000000000001A";
    String Nsrmc = "甲公司";
    std::vector<TScriptedAccount> Accounts{{Nsrsbh, Nsrmc, "总店", "0"},
                                           {"91110000000000002B", "乙公司", "分店", "1"}};
    String AppRootPath;
    bool MustLogin = false;
    bool Logined = false;
    String UserShowName;
    /// Without one, `GetIssueBasicInfo` answers nil.
    std::optional<String> AppType = "01";
    /// The invoicing systems, each as its code and name.
    std::vector<std::pair<String, String>> AppKinds;
    /// The exemption types, each as its application type, code and name.
    std::vector<std::array<String, 3>> DutyKinds;
    /// The values of the storage node "PrintInfoSet", which `GetGoodsListPrintParameters` reads back.
    std::optional<std::map<String, String>> PrintInfoSet;

private:
    friend class ScriptedService;

    void MaybeFail(const String& operation);

    struct Countdown {
        int Skipped;
        TFailureKind Kind;
    };

    std::map<String, Ref<IInterface>> services_;
    std::set<const ScriptedService*> used_;
    std::map<String, TVariant> answers_;
    std::map<String, std::function<void()>> actions_;
    std::map<String, TFailureKind> failures_;
    std::optional<Countdown> countdown_;
    String struck_;
    std::optional<std::size_t> struckCall_;
    TStringDynArray calls_;
    bool progressOpen_ = false;
};

}  // namespace kv
