#pragma once

#include "bake/output/Zip.h"
#include "bake/source/SourceTree.h"

namespace bake {

/// What every step of a bake shares.
struct Bakery {
    SourceTree sources;
    Oven oven;
    /// Files that are made by code and have no source of their own. A recipe takes one with
    /// generated="name" in place of source="...".
    Entries generated;
};

} // namespace bake
