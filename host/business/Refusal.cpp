/*
 * Wraps a reason in the message object that `KVMsgException` carries, so callers can throw a plain
 * sentence.
 */
#include "host/business/Refusal.h"

#include "framework/services/f_Kelvora_MsgMgr_Common.h"

namespace kv::host {
namespace {

class TReason : public KVImplements<TKVInterfacedObject, IMsg> {
public:
    explicit TReason(String text) : text_{std::move(text)} {}

    // Reasons have no code; only their text tells them apart.
    String GetCode() override { return {}; }
    String GetText() override { return text_; }
    String FormatText(const TFormatArgs& args) override { return FormatArgs(text_, args); }

private:
    String text_;
};

}  // namespace

void Refuse(const String& reason) {
    throw KVMsgException{MakeRef<TReason>(reason)};
}

}  // namespace kv::host
