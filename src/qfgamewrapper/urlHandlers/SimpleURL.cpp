#include "qfgamewrapper/urlHandlers/SimpleURL.h"

namespace qfgamewrapper {

namespace {

constexpr std::string_view separator = "://";

} // namespace

SimpleURL SimpleURL::parseString(std::string_view text) {
    const std::size_t at = text.find(separator);
    if (at == text.npos)
        return {std::nullopt, std::string(text)};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

std::string SimpleURL::toString() const {
    return protocol ? *protocol + std::string(separator) + rest : rest;
}

} // namespace qfgamewrapper
