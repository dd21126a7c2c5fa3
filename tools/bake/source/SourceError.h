#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A mistake in a source. It reads "file:line: error: reason", as a compiler's would.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason)
        : std::runtime_error(place + ": error: " + reason) {}
};

/// Runs `work`, and blames `place` for any failure that does not yet name a place of its own.
template <typename Work>
auto blaming(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

} // namespace bake
