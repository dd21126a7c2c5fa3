#pragma once

#include "bake/source/Element.h"

#include <set>

namespace bake {

/// Fails where a qfGame document names a menu that it does not hold, or a picture, clip or sound that is
/// not among `assets`; the game would pass over either in silence. Names with a {variable} in them are
/// known only at play, and are let through.
void checkMenus(const Element& document, const std::set<std::string>& assets);

} // namespace bake
