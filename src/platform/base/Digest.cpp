/*
 * Both functions pass the whole input to OpenSSL in a single call, and only the bytes that the
 * algorithm filled in go on to `toHex`.
 */
#include "platform/base/Digest.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"

#include <openssl/evp.h>

namespace platform {
namespace {

std::string digestHex(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr))
        throw Error("the digest cannot be computed");
    // MD5 fills 16 bytes of the buffer, which give 32 digits; SHA-256 fills 32, which give 64.
    return toHex({reinterpret_cast<const char*>(digest), length});
}

} // namespace

std::string md5Hex(std::string_view bytes) {
    return digestHex(bytes, EVP_md5());
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(bytes, EVP_sha256());
}

} // namespace platform
