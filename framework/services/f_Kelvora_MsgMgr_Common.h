#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/services/f_Kelvora_MsgMgr_MessageManagerIntf.h"

namespace kv {

/// How the business layer refuses an operation. `Code` is the message's code, or 0 when that is no number.
class KVMsgException : public KVException {
public:
    explicit KVMsgException(const Ref<IMsg>& msg);
    static KVMsgException CreateFmt(const Ref<IMsg>& msg, const TFormatArgs& args);

    /// Empty when the exception was built without one.
    Ref<IMsg> Msg;

private:
    KVMsgException(const Ref<IMsg>& msg, const String& text);
};

}  // namespace kv
