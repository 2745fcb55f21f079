#pragma once

#include "framework/common/Kelvora_Common_Interface.h"
#include "platform/rtl/Format.h"

namespace kv {

/// One of the host's predefined messages.
struct IMsg : IKVInterface {
    KV_INTERFACE(IMsg, IKVInterface, "{02F9DFCB-268F-4E49-B18B-2F5A59F26780}");

    virtual String GetCode() = 0;
    virtual String GetText() = 0;
    KV_RESERVED(9, 10, 11, 12, 13, 14, 15);
    virtual String FormatText(const TFormatArgs& args) = 0;
};

}  // namespace kv
