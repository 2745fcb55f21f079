#pragma once

#include <bit>
#include <utility>

#include "platform/rtl/Windows.h"

namespace kv {

/// The number of system resources that all `UniqueHandle`s of the process hold.
int LiveHandleCount();
void CountHandles(int change);

/// Owns one system resource and gives it back through `Close`. Null and `INVALID_HANDLE_VALUE` are empty.
template <class Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : handle_{handle == std::bit_cast<Handle>(INVALID_HANDLE_VALUE) ? Handle{} : handle} {
        if (handle_) CountHandles(+1);
    }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_{std::exchange(other.handle_, Handle{})} {}
    UniqueHandle& operator=(UniqueHandle other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    void Reset() {
        if (const Handle handle = Release()) Close(handle);
    }

    /// Lets go of the resource without closing it.
    Handle Release() {
        if (handle_) CountHandles(-1);
        return std::exchange(handle_, Handle{});
    }

private:
    Handle handle_{};
};

/// Gives an imported function an address that is a constant, as a template argument must be.
#define KV_CLOSER(Name, Type, Function) \
    inline void Name(Type handle) {     \
        Function(handle);               \
    }

KV_CLOSER(CloseKernelObject, HANDLE, CloseHandle)
KV_CLOSER(CloseLibrary, HMODULE, FreeLibrary)
KV_CLOSER(CloseView, void*, UnmapViewOfFile)
KV_CLOSER(CloseLocalMemory, void*, LocalFree)

using KernelHandle = UniqueHandle<HANDLE, CloseKernelObject>;
using LibraryHandle = UniqueHandle<HMODULE, CloseLibrary>;
using MappedView = UniqueHandle<void*, CloseView>;
using LocalMemory = UniqueHandle<void*, CloseLocalMemory>;

}  // namespace kv
