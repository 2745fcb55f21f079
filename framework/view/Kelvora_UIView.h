#pragma once

#include "framework/common/Kelvora_Common_Interface.h"
#include "platform/forms/Types.h"

namespace kv {

/// A window of a module as the host sees it. The getters are `const`, as a form's own are.
struct IUIView : IKVInvokableInterface {
    KV_INTERFACE(IUIView, IKVInvokableInterface, "{F6C28196-DEF3-4A9B-99D9-E5775C438125}");

    virtual String GetTitle() const = 0;
    virtual void SetTitle(const String& value) = 0;
    virtual bool GetActive() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual HWND GetHandle() = 0;
    virtual TAlign GetAlign() const = 0;
    virtual void SetAlign(TAlign value) = 0;
    virtual int GetWidth() const = 0;
    virtual void SetWidth(int value) = 0;
    virtual int GetHeight() const = 0;
    virtual void SetHeight(int value) = 0;
    virtual int GetTop() const = 0;
    virtual void SetTop(int value) = 0;
    virtual int GetLeft() const = 0;
    virtual void SetLeft(int value) = 0;
    virtual TWindowState GetWindowState() const = 0;
    virtual void SetWindowState(TWindowState value) = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual void Show() = 0;
    virtual int ShowModal() = 0;
    virtual void Close() = 0;
    virtual bool CloseQuery() = 0;
    virtual void Hide() = 0;
    virtual void Print() = 0;
    virtual void BringToFront() = 0;
    virtual void Realign() = 0;
    virtual void Update() = 0;
};

}  // namespace kv
