#pragma once

#include <cstdint>
#include <string_view>

namespace bridges {

/// The Adler-32 checksum of RFC 1950.
class Adler {
public:
    static constexpr std::uint32_t BASE = 65521;
    /// The most bytes that can be summed before 32 bits may overflow.
    static constexpr std::size_t NMAX = 5552;

    /// The range is cut to the buffer, and a `length` of 0 reaches to its end.
    static std::uint32_t checkSum(std::string_view buffer, std::size_t index = 0, std::size_t length = 0);
    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
};

} // namespace bridges
