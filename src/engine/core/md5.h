#pragma once
#include <string>
#include <string_view>

namespace engine {
// MD5 of the UTF-8 bytes of a text, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);
// 16 bytes from the operating system's secure random source, as 32 lower-case hex digits.
std::string SecureRandomHex128();
}  // namespace engine
