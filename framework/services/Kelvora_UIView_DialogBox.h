#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// The answers to a confirmation or a question.
inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = 2;

/// The host's message boxes. The module always passes the default arguments.
struct IDialogBox : IKVInterface {
    KV_INTERFACE(IDialogBox, IKVInterface, "{D3F4EE9D-8D22-4453-AA4B-DC6612356D06}");

    KV_RESERVED(7, 8, 9, 10, 11, 12, 13);
    virtual void ShowInfo(const String& text, int options = 0) = 0;
    KV_RESERVED(15);
    virtual void ShowWarning(const String& text, int options = 0) = 0;
    KV_RESERVED(17);
    virtual void ShowError(const String& text, int options = 0) = 0;
    KV_RESERVED(19);
    virtual int ShowConfirm(const String& text, int defaultAnswer = kAnswerNo, int options = 0) = 0;
    KV_RESERVED(21);
    virtual int ShowQuestion(const String& text, int defaultAnswer = 0, int options = 0) = 0;
    KV_RESERVED(23, 24, 25, 26, 27, 28, 29, 30);
};

}  // namespace kv
