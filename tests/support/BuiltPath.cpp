/*
 * Resolves paths against the build folder, which is compiled in as a string literal.
 */
#include <string>

namespace support {

std::string builtPath(const std::string& relative) {
    return WYRM_BUILD_DIR "/" + relative;
}

} // namespace support
