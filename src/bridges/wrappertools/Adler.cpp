#include "bridges/wrappertools/Adler.h"

#include <algorithm>

namespace bridges {

std::uint32_t Adler::checkSum(std::string_view buffer, std::size_t index, std::size_t length) {
    const auto bytes = buffer.substr(std::min(index, buffer.size()), length ? length : buffer.size());
    std::uint32_t first = 1;
    std::uint32_t second = 0;
    for (std::size_t block = 0; block < bytes.size(); block += NMAX) {
        for (const unsigned char byte : bytes.substr(block, NMAX)) {
            first += byte;
            second += first;
        }
        first %= BASE;
        second %= BASE;
    }
    return second << 16 | first;
}

} // namespace bridges
