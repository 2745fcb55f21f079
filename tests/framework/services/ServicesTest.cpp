#include <gmock/gmock.h>

#include "framework/services/ServiceHelpers.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"

namespace kv {
namespace {

struct Msg : KVImplements<TKVInterfacedObject, IMsg> {
    explicit Msg(String code) : Code{std::move(code)} {}
    String GetCode() override { return Code; }
    String GetText() override { return "第%d行"; }
    String FormatText(const TFormatArgs& args) override { return FormatArgs(GetText(), args); }

    String Code;
};

TEST(MsgException, TakesCodeAndTextFromItsMessage) {
    const Ref<IMsg> numbered = MakeRef<Msg>("1001");
    const std::tuple<KVMsgException, int, String> cases[] = {
        {KVMsgException{numbered}, 1001, "第%d行"},
        {KVMsgException::CreateFmt(numbered, {2}), 1001, "第2行"},
        {KVMsgException{MakeRef<Msg>("E01")}, 0, "第%d行"},
        {KVMsgException{nullptr}, 0, "未知错误。"},
        {KVMsgException::CreateFmt(nullptr, {2}), 0, "未知错误。"},
    };
    for (const auto& [error, code, text] : cases) {
        EXPECT_EQ(error.Code, code);
        EXPECT_EQ(error.Message(), text);
    }
    EXPECT_EQ(KVMsgException{numbered}.Msg, numbered);
}

struct Bar : KVImplements<TKVInterfacedObject, IProgressBar> {
    void Show(int options) override { Calls += Format("show %d;", options); }
    void SetText(const String& text) override {
        if (text.empty()) throw Exception{"no text"};
        Calls += text + ';';
    }
    void Close() override { Calls += "close;"; }

    String Calls;
};

TEST(Progress, IsClosedExactlyOnce) {
    const auto bar = MakeRef<Bar>();
    const auto calls = [&] { return std::exchange(bar->Calls, {}); };

    ProgressScope{bar, "a"}.SetText("b");
    EXPECT_EQ(calls(), "show 0;a;b;close;");
    ProgressScope{bar, "a"}.Close();
    EXPECT_EQ(calls(), "show 0;a;close;");
    EXPECT_THROW((ProgressScope{bar, ""}.Close()), Exception);
    EXPECT_EQ(calls(), "show 0;close;");
    EXPECT_NO_THROW((ProgressScope{nullptr, "a"}.Close()));
}

}  // namespace
}  // namespace kv
