#pragma once

#include "games/hiddenDetective/HiddenDetectiveItem.h"
#include "games/hiddenDetective/Tutorial.h"

namespace games {

/// The three objects that a level asks for, in that order; fewer in a scene that has too few. Word mode
/// favours long names. Objects that the tutorial's panels would cover are left out, unless there is no other.
HiddenDetectiveItems selectActiveItems(HiddenDetectiveItems candidates, Variant variant,
                                       const Tutorial& tutorial);

} // namespace games
