#pragma once

#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"

// The lists that never change.

namespace kv::host {

inline constexpr char kAppTypeHangXin[] = "01";

/// What a rate of 0 means, when it is not plain 零税率.
inline constexpr char kZeroRateExempt[] = "1";
inline constexpr char kZeroRateUntaxed[] = "2";

Ref<IInvoiceKinds> MakeInvoiceKinds();
Ref<IThirdpartyAppKinds> MakeThirdpartyAppKinds();
Ref<IPreferentialdutyKinds> MakePreferentialdutyKinds();

}  // namespace kv::host
