/*
 * Hashes a whole span in one pass with the system's MD5 calls.
 */
#include "engine/host/md5.hpp"

#include <md5.h>

namespace engine {

Md5Digest Md5(std::span<const std::uint8_t> bytes) {
    MD5_CTX context;
    MD5Init(&context);
    // An empty span's pointer may be null.
    if (!bytes.empty()) MD5Update(&context, bytes.data(), bytes.size());
    Md5Digest digest;
    MD5Final(digest.data(), &context);
    return digest;
}

}  // namespace engine
