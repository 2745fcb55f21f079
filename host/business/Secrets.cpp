#include "host/business/Secrets.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Handle.h"

#include <wincrypt.h>

namespace kv::host {
namespace {

DATA_BLOB Lend(const std::string& bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

std::string Take(const DATA_BLOB& blob) {
    const LocalMemory memory{blob.pbData};
    return {reinterpret_cast<const char*>(blob.pbData), blob.cbData};
}

}  // namespace

TBlob Protect(const String& secret) {
    if (secret.empty()) return {};
    DATA_BLOB plain = Lend(secret), sealed{};
    if (!CryptProtectData(&plain, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed))
        RaiseLastOSError();
    return {Take(sealed)};
}

std::optional<String> Unprotect(const TBlob& blob) {
    if (blob.Bytes.empty()) return String{};
    DATA_BLOB sealed = Lend(blob.Bytes), plain{};
    if (!CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain))
        return std::nullopt;
    return Take(plain);
}

}  // namespace kv::host
