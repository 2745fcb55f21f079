#pragma once

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/view/Kelvora_UIView.h"
#include "platform/forms/Form.h"

namespace kv {

/// A form that frees itself when its last interface reference goes. One that never had a reference stays
/// until it is freed, and so does one that was made in another form's layout.
class TCustomUIViewForm : public TForm {
public:
    String GetTitle() const { return GetCaption(); }
    void SetTitle(const String& value) { SetCaption(value); }
    /// The host's own flag; the window's real activation plays no part.
    bool GetActive() const { return active_; }
    void SetActive(bool value);
    /// For the main form, this minimizes or restores the whole application.
    void SetWindowState(TWindowState value) override;
    TModalResult ShowModal() override;
    /// What `IUIView::Update` does.
    virtual void UpdateView() {}

    ULONG WINAPI _AddRef() override;
    ULONG WINAPI _Release() override;
    int RefCount() const { return refCount_; }

    void CompleteConstruction() override;

protected:
    void WndProc(TMessage& message) override;
    void Loaded() override;

    /// Keeps a form that lives by its references alive for as long as the result is held.
    [[nodiscard]] Ref<IInterface> KeepAlive();

private:
    void WMQueryEndSession(TMessage& message);

    /// The constructor's own reference protects the form from those that are taken and dropped meanwhile.
    std::atomic<int> refCount_ = 1;
    bool ownedByInterface_ = true;
    bool active_ = false;
};

/// Answers the one method that differs between the view interfaces. An override in the form itself would
/// serve them all alike, and replace the window's own `Update` too.
template <class Interface>
struct TViewUpdate : Interface {
    using ThisInterface = TViewUpdate;
    using BaseInterface = Interface;

    void Update() final {
        auto& form = dynamic_cast<TCustomUIViewForm&>(*this);
        std::same_as<Interface, IUIView> ? form.UpdateView() : form.Update();
    }
};

/// Adds `IUIView`, or an interface derived from it, to a view form and answers the methods of `IUIView`:
///
///     class TfrmLogin : public ViewImplements<TQNUIViewForm, ILoginView> {
///
/// Each such interface brings its own `IUIView`, so ask for that one with `Supports`.
template <class Form, class Interface>
class ViewImplements : public KVImplements<Form, TViewUpdate<Interface>> {
public:
    int GetRefCount() override { return Form::RefCount(); }

    String GetTitle() const override { return Form::GetTitle(); }
    void SetTitle(const String& value) override { Form::SetTitle(value); }
    bool GetActive() const override { return Form::GetActive(); }
    void SetActive(bool value) override { Form::SetActive(value); }
    HWND GetHandle() override { return Form::Handle(); }
    TAlign GetAlign() const override { return Form::GetAlign(); }
    void SetAlign(TAlign value) override { Form::SetAlign(value); }
    int GetWidth() const override { return Form::GetWidth(); }
    void SetWidth(int value) override { Form::SetWidth(value); }
    int GetHeight() const override { return Form::GetHeight(); }
    void SetHeight(int value) override { Form::SetHeight(value); }
    int GetTop() const override { return Form::GetTop(); }
    void SetTop(int value) override { Form::SetTop(value); }
    int GetLeft() const override { return Form::GetLeft(); }
    void SetLeft(int value) override { Form::SetLeft(value); }
    TWindowState GetWindowState() const override { return Form::GetWindowState(); }
    void SetWindowState(TWindowState value) override { Form::SetWindowState(value); }
    bool GetVisible() const override { return Form::GetVisible(); }
    void SetVisible(bool value) override { Form::SetVisible(value); }
    void Show() override { Form::Show(); }
    TModalResult ShowModal() override { return Form::ShowModal(); }
    void Close() override { Form::Close(); }
    bool CloseQuery() override { return Form::CloseQuery(); }
    void Hide() override { Form::Hide(); }
    void Print() override { Form::Print(); }
    void BringToFront() override { Form::BringToFront(); }
    void Realign() override { Form::Realign(); }
    using Form::Update;
};

/// A form that the host can hold and drive as an `IUIView`.
class TUIViewForm : public ViewImplements<TCustomUIViewForm, IUIView> {
public:
    KV_DESCRIBED

private:
    /// By name, the handle is a number. Windows keeps it within 32 bits.
    int GetHandleNumber() { return HandleToLong(Handle()); }
};

}  // namespace kv
