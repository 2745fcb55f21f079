/*
 * Builds the addresses of the two web invoicing pages and decides which addresses may go to the
 * system's browser. `VexaAddress` passes its two names through the encoder here, and the other
 * values go into the text unchanged.
 */
#include "views/web/WebAddresses.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv {
namespace {

constexpr StringView kUnreserved = "!$'()*-._@";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool StaysAsItIs(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           kUnreserved.find(static_cast<char>(byte)) != StringView::npos;
}

String EncodedName(const String& text) {
    return UrlEncode(WideToUtf8(ToWide(text)));
}

}  // namespace

String UrlEncode(std::string_view utf8) {
    String encoded;
    // The bytes are taken as unsigned, so that the shift below gives an index from 0 to 15 even
    // for bytes above 0x7F. The byte 0xE5, for instance, gives 14 and 5, hence %E5.
    for (const unsigned char byte : utf8) {
        if (StaysAsItIs(byte))
            encoded += static_cast<char>(byte);
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
    return encoded;
}

String VexaAddress(const String& url, const TVexaQuery& query) {
    return Format("%s?nsrmc=%s&nsrsbh=%s&kpjmc=%s&kpjh=%s&mac=%s&guid=%s", url, EncodedName(query.Nsrmc),
                  query.Nsrsbh, EncodedName(query.KPJMC), query.KPJH, query.Mac, query.Guid);
}

String SmkpAddress(const String& baseUrl, const String& nsrsbh, const String& kpjh) {
    return Format("%s?nsrsbh=%s&kpjh=%s&source=qdwn", baseUrl, nsrsbh, kpjh);
}

bool IsWebAddress(StringView url) {
    const auto startsWith = [url](StringView scheme) {
        return SameText(url.substr(0, scheme.size()), scheme);
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace kv
