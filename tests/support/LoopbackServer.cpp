#include "tests/support/LoopbackServer.h"

#include <winsock2.h>

#include "platform/rtl/Exception.h"

namespace kv {
namespace {

constexpr char kAnswer[] =
    "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
/// A request line longer than this is not a browser's.
constexpr std::size_t kMaxHeader = 64 * 1024;
/// How often the server looks whether it is to stop, and how long it waits for a client's request.
constexpr long kPollMicroseconds = 50'000;
constexpr DWORD kClientPatience = 1000;

bool Readable(SOCKET socket) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval wait{0, kPollMicroseconds};
    return select(0, &set, nullptr, nullptr, &wait) == 1;
}

String ReadHeader(SOCKET client) {
    String header;
    char buffer[4096];
    while (header.find("\r\n\r\n") == String::npos && header.size() < kMaxHeader) {
        const int got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        header.append(buffer, got);
    }
    return header;
}

/// The second word of the request line.
String TargetOf(const String& header) {
    const auto first = header.find(' ');
    if (first == String::npos) return {};
    const auto second = header.find(' ', first + 1);
    return header.substr(first + 1, second == String::npos ? String::npos : second - first - 1);
}

}  // namespace

LoopbackServer::LoopbackServer(int limit) {
    WSADATA data{};
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) throw EOSError{static_cast<unsigned long>(WSAGetLastError())};
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (listener == INVALID_SOCKET ||
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 4) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const auto error = static_cast<unsigned long>(WSAGetLastError());
        if (listener != INVALID_SOCKET) closesocket(listener);
        WSACleanup();
        throw EOSError{error};
    }
    listener_ = listener;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread{[this, limit] { Serve(limit); }};
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    closesocket(static_cast<SOCKET>(listener_));
    WSACleanup();
}

String LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

TStringDynArray LoopbackServer::Requests() const {
    const std::lock_guard lock{mutex_};
    return requests_;
}

void LoopbackServer::Serve(int limit) {
    for (int served = 0; served < limit && !stopping_;) {
        if (!Readable(static_cast<SOCKET>(listener_))) continue;
        const SOCKET client = accept(static_cast<SOCKET>(listener_), nullptr, nullptr);
        if (client == INVALID_SOCKET) return;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&kClientPatience),
                   sizeof kClientPatience);
        const String target = TargetOf(ReadHeader(client));
        if (target.empty()) {
            closesocket(client);
            continue;
        }
        ++served;
        {
            const std::lock_guard lock{mutex_};
            requests_.push_back(target);
        }
        send(client, kAnswer, static_cast<int>(sizeof kAnswer - 1), 0);
        shutdown(client, SD_BOTH);
        closesocket(client);
    }
}

}  // namespace kv
