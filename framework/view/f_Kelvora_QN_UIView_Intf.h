#pragma once

#include "framework/view/Kelvora_UIView.h"

namespace kv {

/// A view of this product. Through this interface, `Update` repaints what is pending.
struct IQNUIView : IUIView {
    KV_INTERFACE(IQNUIView, IUIView, "{D80F9478-14BF-42F2-8431-36CCB57D9493}");

    /// The host has made another company current.
    virtual void RefreshCompany() = 0;
    virtual bool HostQuery() = 0;
    virtual void HostNotify() = 0;
};

}  // namespace kv
