/*
 * Turns text into numbers and back with `std::from_chars` and `std::to_chars`. The parsers trim
 * the text, take off the sign and let a reader consume digits from the front of the view;
 * `parseNumber` then refuses any remainder, while the other two ignore it. Formatting takes the
 * shortest digits in scientific form and writes them out plainly while the exponent is moderate.
 */
#include "platform/base/Numbers.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view infinityText = "Infinity";
constexpr std::string_view decimalDigits = "0123456789";

// Each reader takes what it understands off the front of `text`.

double readSign(std::string_view& text) {
    // `std::from_chars` refuses a plus sign, so the sign is taken off here and multiplied in by
    // the callers.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

double readFormatted(std::string_view& text, std::size_t length, std::chars_format format) {
    const std::string_view digits = text.substr(0, length);
    // Without any digits `std::from_chars` leaves this value alone and takes nothing.
    double number = notANumber;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, format);
    const std::string_view taken = digits.substr(0, end - digits.data());
    text.remove_prefix(taken.size());
    // This error covers both ends of the range: "1e-400" becomes 0 and "1e400" infinity.
    if (error == std::errc::result_out_of_range)
        return contains(toLower(taken), "e-") ? 0 : infinity;
    return number;
}

double readDecimal(std::string_view& text) {
    if (text.starts_with(infinityText)) {
        text.remove_prefix(infinityText.size());
        return infinity;
    }
    // The check on the first character keeps out "inf", "nan" and a second minus sign, which
    // `std::from_chars` would accept.
    if (text.empty() || !(text.front() == '.' || contains(decimalDigits, text.substr(0, 1))))
        return notANumber;
    return readFormatted(text, text.npos, std::chars_format::general);
}

bool isHexadecimal(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0X");
}

double readHexadecimal(std::string_view& text) {
    // The hexadecimal format expects no prefix: it would read the 0 and stop at the "x".
    text.remove_prefix(2);
    return readFormatted(text, text.find_first_not_of("0123456789abcdefABCDEF"), std::chars_format::hex);
}

/// Writes digits d.ddd times ten to the `exponent` without an exponent.
std::string positional(const std::string& digits, int exponent) {
    // The number of digits before the point. Digits "125" give "0.0125" at exponent -2, "12.5" at
    // 1 and "12500" at 4.
    const int whole = exponent + 1;
    const int count = static_cast<int>(digits.size());
    if (whole <= 0)
        return "0." + std::string(-whole, '0') + digits;
    if (whole >= count)
        return digits + std::string(whole - count, '0');
    return digits.substr(0, whole) + '.' + digits.substr(whole);
}

} // namespace

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    const double sign = readSign(text);
    const double number = isHexadecimal(text) ? readHexadecimal(text) : readDecimal(text);
    return text.empty() ? sign * number : notANumber;
}

double parseLeadingNumber(std::string_view text) {
    text = trim(text);
    const double sign = readSign(text);
    return sign * readDecimal(text);
}

double parseLeadingInteger(std::string_view text) {
    text = trim(text);
    const double sign = readSign(text);
    if (isHexadecimal(text))
        return sign * readHexadecimal(text);
    // Only the leading digits are handed on, so "12.7" and "12e3" both give 12.
    return sign * readFormatted(text, text.find_first_not_of(decimalDigits), std::chars_format::fixed);
}

std::string formatNumber(double number) {
    if (std::isnan(number))
        return "NaN";
    // Minus zero ends up here too and loses its sign.
    if (number == 0)
        return "0";
    if (number < 0)
        return '-' + formatNumber(-number);
    if (std::isinf(number))
        return std::string(infinityText);

    // At most 17 digits, a point and an exponent such as "e-308" make 23 characters, so the buffer
    // suffices.
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, end);
    const std::string mantissa(scientific.substr(0, scientific.find('e')));
    // For 1500 the text is "1.5e+03": the mantissa is "1.5" and "+03" reads as 3.
    const int exponent = toInt(parseNumber(scientific.substr(mantissa.size() + 1)));

    constexpr int smallestPlainExponent = -6;
    constexpr int largestPlainExponent = 20;
    if (exponent < smallestPlainExponent || exponent > largestPlainExponent)
        return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
    return positional(replaceFirst(mantissa, ".", ""), exponent);
}

std::int32_t toInt(double number) {
    return static_cast<std::int32_t>(toUnsigned(number));
}

std::uint32_t toUnsigned(double number) {
    constexpr double range = 4294967296.0;
    // Going through 64 bits keeps negative numbers defined: -1 becomes 4294967295, which `toInt`
    // turns back into -1.
    if (std::abs(number) < range)
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
    // The remainder is within range, so this recurses only once: 4294967301 gives 5. Not-a-number
    // fails the comparison above and ends as 0.
    return std::isfinite(number) ? toUnsigned(std::fmod(number, range)) : 0;
}

double roundHalfUp(double number) {
    return std::floor(number + 0.5);
}

std::uint32_t parseColor(std::string_view text) {
    return toUnsigned(parseNumber(text)) & 0xFFFFFF;
}

} // namespace platform
