#include "platform/rtl/Handle.h"

#include <atomic>

namespace kv {
namespace {

std::atomic<int> liveHandles;

}  // namespace

int LiveHandleCount() {
    return liveHandles;
}

void CountHandles(int change) {
    liveHandles += change;
}

}  // namespace kv
