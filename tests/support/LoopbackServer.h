#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/rtl/Text.h"

namespace kv {

/// An HTTP server on 127.0.0.1 that answers every request with an empty page and remembers its target,
/// path and query as they arrived. It stops when it goes, or after `limit` requests; a client that sends
/// nothing is given up after a second.
class LoopbackServer {
public:
    explicit LoopbackServer(int limit = 16);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// As in http://127.0.0.1:50123, without a slash at the end.
    String Address() const;
    /// The targets of the requests so far, as in /vexa?nsrsbh=A.
    TStringDynArray Requests() const;

private:
    void Serve(int limit);

    std::uintptr_t listener_;
    std::atomic<bool> stopping_ = false;
    int port_ = 0;
    mutable std::mutex mutex_;
    TStringDynArray requests_;
    std::thread thread_;
};

}  // namespace kv
