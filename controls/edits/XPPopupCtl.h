#pragma once

#include "platform/forms/Form.h"

namespace kv {

/// Drops any control down under an anchor and takes it back. Each drop-down ends in exactly one `OnClose` or
/// `OnCancel`. The sender of all three events is the dropped control.
struct IXPPopupControl : IInterface {
    KV_INTERFACE(IXPPopupControl, IInterface, "{9EEB7174-DB2C-4D33-B957-8167F40CB619}");

    virtual bool IsPoppedUp() = 0;
    /// The anchor of the last `Popup`.
    virtual TControl* GetAnchorControl() = 0;
    virtual TControl* GetPopupControl() = 0;
    virtual TNotifyEvent GetOnClose() = 0;
    virtual TNotifyEvent GetOnCancel() = 0;
    virtual TNotifyEvent GetOnPopup() = 0;
    /// The control stays its owner's.
    virtual void SetPopupControl(TControl* control) = 0;
    virtual IXPPopupControl& SetOnClose(TNotifyEvent event) = 0;
    virtual IXPPopupControl& SetOnCancel(TNotifyEvent event) = 0;
    virtual IXPPopupControl& SetOnPopup(TNotifyEvent event) = 0;
    /// Does nothing without a control, or while it is up.
    virtual void Popup(TControl& anchorControl, TAlignment dropAlign) = 0;
    virtual void ClosePopup() = 0;
    virtual void CancelPopup() = 0;
};

/// Dropping the last reference closes what is up.
Ref<IXPPopupControl> CreatePopupControl();

/// The window of one drop-down. Enter and Esc close it, and going elsewhere cancels it; either way it gives
/// the control back and frees itself.
class TXPPopupPanel : public TForm {
public:
    explicit TXPPopupPanel(TControl& control) : control_{&control}, previousParent_{control.GetParent()} {}
    void AfterConstruction() override;
    void BeforeDestruction() override;

    void Popup(TControl& anchor, TAlignment align);
    void ClosePopup() { End(OnPopupClose); }
    /// Cancels.
    void Restore() { End(OnPopupCancel); }

    TNotifyEvent OnPopupClose;
    TNotifyEvent OnPopupCancel;

protected:
    void LoadLayout() override;
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void KeyDown(WORD& key, TShiftState shift) override;

private:
    void PlacePopup(TAlignment align);
    void End(const TNotifyEvent& notification);
    void GiveBack();
    void KeepAnchorsCaptionActive();

    Weak<TControl> anchor_;
    Weak<TControl> control_;
    Weak<TWinControl> previousParent_;
    TRect previousBounds_{};
    bool previousVisible_ = false;
    int previousTabOrder_ = 0;
    bool armed_ = true;
};

/// Where a popup of `size` goes: under `anchor` or, with more room there, over it; cut to fit `workArea`.
TRect PopupBounds(TSize size, const TRect& anchor, TAlignment align, const TRect& workArea);

}  // namespace kv
