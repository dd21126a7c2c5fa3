#pragma once

#include "platform/base/Strings.h"

namespace platform {

/// Makes the fonts that `folder`/fonts.xml lists usable by text fields. No font of the machine is ever used,
/// so that text measures the same everywhere. Throws when the list cannot be read.
void loadPackagedFonts(const std::string& folder);

/// Makes a TrueType or OpenType file usable under its own family name, which it gives. Throws a `FileError`
/// that names `name` when it is no font.
std::string registerFont(const Bytes& file, const std::string& name);

/// The families that text fields can use.
std::vector<std::string> fontFamilies();

/// How many times a text has been laid out, so that tests and benchmarks can show that nothing was.
std::size_t textLayoutCount();

} // namespace platform
