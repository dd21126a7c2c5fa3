#pragma once

#include <string>
#include <string_view>

// Digests as lower-case hexadecimal text.
namespace platform {

std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

} // namespace platform
