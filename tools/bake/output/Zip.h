#pragma once

#include "bake/output/Oven.h"

namespace bake {

/// Files by their names inside an archive or a folder.
using Entries = std::map<std::string, Baked>;

/// An archive whose bytes depend on the entries alone. They are stored as they are: pictures and sounds
/// are compressed already, and a module opens sooner that way.
Bytes zip(const Entries& entries);

} // namespace bake
