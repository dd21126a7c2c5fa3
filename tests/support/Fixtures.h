#pragma once

#include "platform/base/Strings.h"
#include "platform/graphics/Color.h"
#include "platform/net/Url.h"

// Small files for tests to load.
namespace support {

/// Needs a harness.
platform::Bytes pngFile(int width, int height, platform::Argb color = platform::opaque(0xFF0000));

/// A quiet tone that lasts exactly that long. Sounds are recognised by their content, so any name will do.
platform::Bytes soundFile(double lengthMs);

/// From pairs of entry name and content.
platform::Bytes zipFile(const platform::Fields& entries);

/// A module file with that module.xml and those further entries.
platform::Bytes moduleFile(const std::string& manifest, platform::Fields entries = {});

} // namespace support
