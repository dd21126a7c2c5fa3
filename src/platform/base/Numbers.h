#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The one set of conversions between texts and numbers. They ignore the locale and never throw.
namespace platform {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double pi = 3.14159265358979323846;

/// The numeric reading of a whole text, blanks around it aside: decimal with fraction and exponent,
/// hexadecimal after "0x", or "Infinity", each with a sign. The empty text reads as 0 and anything else as
/// not-a-number.
double parseNumber(std::string_view text);

/// The decimal number that the text starts with ("1.5px" gives 1.5); not-a-number when there is none.
double parseLeadingNumber(std::string_view text);

/// The whole number that the text starts with, decimal or hexadecimal after "0x"; not-a-number when there
/// is none.
double parseLeadingInteger(std::string_view text);

/// The shortest text that reads back as `number`: "3", "0.5", "1e+21", "NaN", "-Infinity".
std::string formatNumber(double number);

/// Cut towards zero and wrapped to 32 bits; 0 for what is not finite. Unlike a cast, safe for any number.
std::int32_t toInt(double number);
std::uint32_t toUnsigned(double number);

/// The nearest whole number; halves go up, so -2.5 gives -2.
double roundHalfUp(double number);

/// 0xRRGGBB from a text such as "0xf6610f" or "16777215"; black for what is not a number.
std::uint32_t parseColor(std::string_view text);

constexpr double toRadians(double degrees) {
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / pi;
}

/// `from` at ratio 0 and exactly `to` at ratio 1.
constexpr double mix(double from, double to, double ratio) {
    return ratio == 1 ? to : from + (to - from) * ratio;
}

} // namespace platform
