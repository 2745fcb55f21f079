#include "framework/services/f_Kelvora_MsgMgr_Common.h"

namespace kv {
namespace {

constexpr char kUnknownError[] = "未知错误。";

}  // namespace

KVMsgException::KVMsgException(const Ref<IMsg>& msg)
    : KVMsgException{msg, msg ? msg->GetText() : kUnknownError} {}

KVMsgException::KVMsgException(const Ref<IMsg>& msg, const String& text)
    : KVException{msg ? TryStrToInt(msg->GetCode()).value_or(0) : 0, text}, Msg{msg} {}

KVMsgException KVMsgException::CreateFmt(const Ref<IMsg>& msg, const TFormatArgs& args) {
    return {msg, msg ? msg->FormatText(args) : kUnknownError};
}

}  // namespace kv
