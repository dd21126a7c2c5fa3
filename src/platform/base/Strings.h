#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here depends on the locale.
namespace platform {

/// The content of a file or a reply.
using Bytes = std::string;

/// Keeps empty parts: "a,,b," gives four, and the empty text gives one. `separator` must not be empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);

/// Change the case of ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Whether `byte` continues a character instead of starting one.
constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// One text for each code point.
std::vector<std::string> characters(std::string_view text);
std::size_t characterCount(std::string_view text);

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);

} // namespace platform
