#include "framework/common/Kelvora_Utils_Net.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/Windows.h"

#include <winsock2.h>

#include <iphlpapi.h>

namespace kv {

String GetLocalIP() {
    WSADATA sockets;
    if (WSAStartup(MAKEWORD(1, 1), &sockets) != 0) return {};
    const Finally release{[] { WSACleanup(); }};

    char name[128];
    if (gethostname(name, sizeof name) != 0) return {};
    const hostent* host = gethostbyname(name);
    if (!host || !host->h_addr_list[0]) return {};
    return inet_ntoa(*reinterpret_cast<const in_addr*>(host->h_addr_list[0]));
}

String GetLocalMAC() {
    const String ip = GetLocalIP();
    if (ip.empty()) return {};
    // The system wants room in whole ULONGs.
    ULONG buffer[2] = {};
    TMacAddress address;
    ULONG size = address.size();
    if (SendARP(inet_addr(ip.c_str()), 0, buffer, &size) != NO_ERROR || size != address.size()) return {};
    Move(buffer, address.data(), address.size());
    return FormatMacAddress(address);
}

String FormatMacAddress(const TMacAddress& address) {
    return FormatArgs("%2.2x-%2.2x-%2.2x-%2.2x-%2.2x-%2.2x", {address.begin(), address.end()});
}

}  // namespace kv
