#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// The host's progress window; show it through a `ProgressScope`.
struct IProgressBar : IKVInterface {
    KV_INTERFACE(IProgressBar, IKVInterface, "{232C5191-EB13-40CA-A67C-C6522CFE2DAA}");

    KV_RESERVED(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    virtual void Show(int options = 0) = 0;
    KV_RESERVED(22, 23, 24, 25);
    virtual void SetText(const String& text) = 0;
    virtual void Close() = 0;
    KV_RESERVED(28);
};

}  // namespace kv
