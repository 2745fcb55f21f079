#pragma once

#include <array>

#include "platform/rtl/Text.h"

namespace kv {

using TMacAddress = std::array<unsigned char, 6>;

/// The first IPv4 address of this computer's host name; empty when the name cannot be resolved.
String GetLocalIP();
/// The address of the network card that carries `GetLocalIP`; empty when it cannot be found.
String GetLocalMAC();
/// As in 0A-1B-2C-3D-4E-5F.
String FormatMacAddress(const TMacAddress& address);

}  // namespace kv
