#pragma once

#include "tests/support/Desktop.h"
#include "tests/support/LoopbackServer.h"

namespace kv {

/// The web service of the pages, on the loopback address.
class WebService : public LoopbackServer {
public:
    /// Waits for a request that no earlier call has answered, and answers its target.
    String NextRequest() {
        if (!WaitUntil([this] { return Requests().size() > taken_; })) return {};
        return Requests().at(taken_++);
    }

private:
    std::size_t taken_ = 0;
};

}  // namespace kv
