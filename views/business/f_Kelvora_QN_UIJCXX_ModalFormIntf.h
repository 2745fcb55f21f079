#pragma once

#include "framework/view/Kelvora_UIView.h"

namespace kv {

/// The intelligent coding view, for those who open it: set the goods names, then call `ShowModal`.
struct IIntelligentCodeForm : IUIView {
    KV_INTERFACE(IIntelligentCodeForm, IUIView, "{AA57A2F3-D268-4E66-8FDB-20A7B5CFD174}");

    virtual TStringDynArray GetUnassignedCodeHwmcList() = 0;
    /// Replaces the names of the previous showing.
    virtual void SetUnassignedCodeHwmcList(const TStringDynArray& value) = 0;
};

}  // namespace kv
