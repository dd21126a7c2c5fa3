#pragma once

#include <cstdint>
#include <string_view>

namespace bridges {

/// A running CRC-32 (ISO-HDLC).
class CRC32 {
public:
    void update(std::string_view bytes);
    void writeString(std::string_view text) { update(text); }
    std::uint32_t getValue() const { return crc; }
    void reset() { crc = 0; }

private:
    std::uint32_t crc = 0;
};

} // namespace bridges
