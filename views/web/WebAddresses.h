#pragma once

#include "platform/rtl/Text.h"

namespace kv {

/// What the web invoicing page is told about the company and the machine.
struct TVexaQuery {
    String Nsrmc, Nsrsbh, KPJMC, KPJH, Mac, Guid;
};

/// Encodes UTF-8 text byte by byte: letters, digits and ! $ ' ( ) * - . _ @ stay, a blank becomes +, and
/// every other byte %XX.
String UrlEncode(std::string_view utf8);
/// The names travel as UTF-8, the numbers, the card's address and the GUID as they are.
String VexaAddress(const String& url, const TVexaQuery& query);
/// Nothing is encoded.
String SmkpAddress(const String& baseUrl, const String& nsrsbh, const String& kpjh);
/// Whether the system's browser may be given the address: only http and https are.
bool IsWebAddress(StringView url);

}  // namespace kv
