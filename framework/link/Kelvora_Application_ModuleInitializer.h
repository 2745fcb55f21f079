#pragma once

#include <exception>

namespace kv {

/// Sets the host globals from the host's module record. Without one, the module stays unlinked.
void ModuleStartup();
/// Releases them and tells the host that the module is going.
void ModuleShutdown();

/// Forgets the host without calling it. For when the process ends with the module still loaded: the host's
/// records and objects may be gone by then.
void AbandonHost();

/// The unhandled-exception procedure for a host that gives none.
void ClearErrorAddr(const std::exception* error, void* address);

}  // namespace kv
