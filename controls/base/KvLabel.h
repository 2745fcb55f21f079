#pragma once

#include "controls/base/KvGraphicControl.h"
#include "platform/forms/Label.h"

namespace kv {

/// The plain label's behaviour on the family's base. Its own `OnMouseEnter` and `OnMouseLeave` hide the
/// base's and fire after them.
class TKvCustomLabel : public TLabelBase<TKvGraphicControl> {};

class TKvLabel : public TKvCustomLabel {};

}  // namespace kv
