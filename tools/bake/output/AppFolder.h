#pragma once

#include "bake/output/Zip.h"

namespace bake {

/// Makes `folder` hold exactly these files. Those that are right already are not touched.
void writeAppFolder(const Path& folder, const Entries& files);

} // namespace bake
