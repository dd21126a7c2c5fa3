#pragma once

#include <filesystem>
#include <string>

namespace bake {

using Bytes = std::string;
using Path = std::filesystem::path;

/// Throws where the file cannot be read.
Bytes readFile(const Path& file);

/// Writes the file whole or not at all, with its folders. A file that already holds these bytes is left
/// untouched.
void writeFile(const Path& file, const Bytes& bytes);

/// SHA-256 in hexadecimal.
std::string digest(const Bytes& bytes);

} // namespace bake
