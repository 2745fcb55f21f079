#pragma once

#include "platform/forms/Control.h"

namespace kv {

/// The `limits` of a container of `size`, narrowed so that its children keep theirs in the `room` it has
/// for them.
TSizeConstraints ContainerLimits(const TSizeConstraints& limits, TSize size, TSize room,
                                 const std::vector<TControl*>& children);

}  // namespace kv
