#pragma once

#include "framework/link/Kelvora_Application_SharedType.h"

namespace kv {

/// Finds the host's shared record, if there is one, and lets go of it again.
void MapSharedData();
void UnmapSharedData();

/// What the host shares under a `TSharedId`; null without a host.
void* GetShared(int id);

}  // namespace kv
