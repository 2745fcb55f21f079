#pragma once

namespace kv {

/// Has this module call the host's copy of each shared routine that the host offers.
void InstallFastCodeRoutines();
/// Lets go of the host's table. The routines stay redirected.
void UnmapFastCode();

}  // namespace kv
