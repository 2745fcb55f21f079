#pragma once

#include <cstddef>

namespace kv {

/// The entry points of an allocator. The first and the last answer null when memory runs out.
struct TMemoryManager {
    void* (*GetMem)(std::size_t size);
    void (*FreeMem)(void* block);
    void* (*ReallocMem)(void* block, std::size_t size);

    bool operator==(const TMemoryManager&) const = default;
};

TMemoryManager GetMemoryManager();
void SetMemoryManager(const TMemoryManager& manager);
/// True while a manager other than the default one is installed.
bool IsMemoryManagerSet();

/// Allocates from the installed manager; throws `std::bad_alloc`. The block goes back to that same
/// manager, whatever is installed by then.
void* GetMem(std::size_t size);
void* ReallocMem(void* block, std::size_t size);
void FreeMem(void* block) noexcept;

}  // namespace kv
