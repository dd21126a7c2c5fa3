/*
 * Helpers that cut, join and convert texts. The results are new strings, except that `trim`
 * returns a view into its input and must not outlive it. Code points are told apart by their first
 * bytes alone, without checking that the UTF-8 is valid.
 */
#include "platform/base/Strings.h"

#include <algorithm>

namespace platform {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int letters = 26;
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte characters lie outside both letter ranges and pass unchanged.
        if (c >= from && c < from + letters)
            c = static_cast<char>(c - from + to);
    }
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 forever without shortening the text, so the loop is
    // skipped and the text comes back whole.
    for (auto end = text.find(separator); end != text.npos && !separator.empty();
         end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Comparing addresses finds the first part even when a later one has the same text.
        if (&part != &parts.front())
            result += separator;
        result += part;
    }
    return result;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // For a text of blanks only, `substr` would throw at this position.
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const auto at = text.find(from); at != text.npos)
        result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` leaves
    // the text as it is.
    return join(split(text, from), to);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (char byte : text) {
        if (result.empty() || !isContinuationByte(byte))
            result.emplace_back();
        result.back() += byte;
    }
    return result;
}

std::size_t characterCount(std::string_view text) {
    // Each code point has one byte that is no continuation, so 5 bytes with 2 continuations make
    // 3.
    return text.size() - std::ranges::count_if(text, isContinuationByte);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string result;
    // `unsigned` matters: a negative `char` would give an index outside the digits.
    for (unsigned char byte : bytes) {
        result += digits[byte >> 4];
        result += digits[byte & 0xF];
    }
    return result;
}

} // namespace platform
