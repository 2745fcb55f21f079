#pragma once

#include "framework/list/f_doohckey.h"

namespace kv::ForGoodsTaxCode {

/// The registry for a list whose ticks are decisions that a click on another row must not undo. A change of
/// its selection reaches neither the ticks nor the view's own `OnChange`.
TDoohckeyMgr& DoohckeyMgr();

}  // namespace kv::ForGoodsTaxCode
