/*
 * Produces lower-case hex text from an MD5 digest or from random bytes, both through OpenSSL and
 * one shared helper.
 */
#include "engine/core/md5.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/log.h"

namespace engine {
namespace {
std::string Hex(const unsigned char* bytes, unsigned n) {
  static const char* digits = "0123456789abcdef";
  std::string out(n * 2, '0');
  for (unsigned i = 0; i < n; ++i) {
    out[2 * i] = digits[bytes[i] >> 4];
    out[2 * i + 1] = digits[bytes[i] & 15];
  }
  return out;
}
}  // namespace

std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1) {
    Log::Error("MD5 digest failed");
    // Failure keeps the 32-character length, but the text no longer depends on the input.
    return std::string(32, '0');
  }
  return Hex(digest, len);
}

std::string SecureRandomHex128() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    Log::Error("secure random source failed");
    // An empty string marks failure, so callers can tell it from a real 32-digit value.
    return {};
  }
  return Hex(bytes, sizeof bytes);
}

}  // namespace engine
