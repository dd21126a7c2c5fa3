#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The error that the app's own code raises. Left uncaught, it ends the event in progress and no more.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0) : std::runtime_error(message), errorId(id) {}

    int id() const { return errorId; }

private:
    int errorId;
};

/// A file or address that cannot be used. The message names it and gives the reason.
class FileError : public Error {
public:
    FileError(std::string_view name, std::string_view reason)
        : Error(std::string(name) + ": " + std::string(reason)) {}
};

/// The id of an `Error`; 0 for any other exception.
inline int errorIdOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error ? error->id() : 0;
}

} // namespace platform
