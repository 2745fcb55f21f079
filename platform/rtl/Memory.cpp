#include "platform/rtl/Memory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace kv {
namespace {

constexpr TMemoryManager kDefaultManager{
    [](std::size_t size) { return std::malloc(size); },
    [](void* block) { std::free(block); },
    [](void* block, std::size_t size) { return std::realloc(block, size); },
};

TMemoryManager installed = kDefaultManager;

/// Stands before every block and names its manager. Two words keep the manager's alignment.
struct Origin {
    decltype(TMemoryManager::FreeMem) FreeMem;
    decltype(TMemoryManager::ReallocMem) ReallocMem;
};

Origin* OriginOf(void* block) {
    return static_cast<Origin*>(block) - 1;
}

std::size_t WithOrigin(std::size_t size) {
    if (size > SIZE_MAX - sizeof(Origin)) throw std::bad_alloc{};
    return size + sizeof(Origin);
}

Origin* Checked(void* allocated) {
    if (!allocated) throw std::bad_alloc{};
    return static_cast<Origin*>(allocated);
}

}  // namespace

TMemoryManager GetMemoryManager() {
    return installed;
}

void SetMemoryManager(const TMemoryManager& manager) {
    installed = manager;
}

bool IsMemoryManagerSet() {
    return installed != kDefaultManager;
}

void* GetMem(std::size_t size) {
    const TMemoryManager manager = installed;
    Origin* origin = Checked(manager.GetMem(WithOrigin(size)));
    *origin = {manager.FreeMem, manager.ReallocMem};
    return origin + 1;
}

void* ReallocMem(void* block, std::size_t size) {
    if (!block) return GetMem(size);
    return Checked(OriginOf(block)->ReallocMem(OriginOf(block), WithOrigin(size))) + 1;
}

void FreeMem(void* block) noexcept {
    if (block) OriginOf(block)->FreeMem(OriginOf(block));
}

}  // namespace kv
