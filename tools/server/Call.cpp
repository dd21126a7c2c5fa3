#include "server/Call.h"

namespace server {

using namespace platform;

namespace {

constexpr auto tokenField = "auth";

std::string valueIn(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

} // namespace

std::string Call::field(const std::string& name) const {
    return valueIn(fields, name);
}

std::string Call::header(const std::string& name) const {
    return valueIn(headers, name);
}

// All of it is encoded again, so that no request can write a second line or steer the terminal.
std::string Call::describe() const {
    Fields shown(fields.begin(), fields.end());
    std::erase_if(shown, [](const auto& each) { return each.first == tokenField; });
    return percentEncode(method) + ' ' + replaceAll(percentEncode(path), "%2F", "/") +
           (shown.empty() ? "" : '?' + encodeFields(shown));
}

} // namespace server
