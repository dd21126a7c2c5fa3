#include "bridges/wrappertools/CRC32.h"

#include <array>

namespace bridges {

namespace {

constexpr std::uint32_t reflectedPolynomial = 0xEDB88320;

constexpr auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < entries.size(); ++n) {
        std::uint32_t entry = n;
        for (int bit = 0; bit < 8; ++bit)
            entry = entry & 1 ? reflectedPolynomial ^ (entry >> 1) : entry >> 1;
        entries[n] = entry;
    }
    return entries;
}();

} // namespace

void CRC32::update(std::string_view bytes) {
    std::uint32_t running = ~crc;
    for (const unsigned char byte : bytes)
        running = table[(running ^ byte) & 0xFF] ^ (running >> 8);
    crc = ~running;
}

} // namespace bridges
