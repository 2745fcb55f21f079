#pragma once

#include "framework/services/Kelvora_UIView_DialogBox.h"

namespace kv {

/// The host's numbered notices that the module asks for. Their texts are the host's.
enum TNoticeCode {
    ncPrintSettingsSaved = 1,
    ncUpDownOffsetMissing = 3,
    ncLeftRightOffsetMissing = 4,
    ncNoPrinter = 5,
    ncSettingsSaved = 6,
};

/// The message boxes as a view holds them.
struct IMsgDialogBox : IDialogBox {
    KV_INTERFACE(IMsgDialogBox, IDialogBox, "{A6C3D33C-5505-49BD-897A-CACA833107B8}");

    KV_RESERVED(31, 32);
    virtual void ShowMessageByCode(int code, int options = 0) = 0;
    KV_RESERVED(34);
    virtual void ShowException(const std::exception& error) = 0;
    KV_RESERVED(36, 37, 38);
};

}  // namespace kv
