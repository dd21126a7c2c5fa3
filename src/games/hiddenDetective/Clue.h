#pragma once

#include "games/hiddenDetective/Variant.h"

namespace games {

enum class ClueType : unsigned {
    OUTLINE,
    WORD,
    LOCATION,
    SIZE,
    COLOR,
    OUTLINE2,
    PICTURE,
    HINT,
    PART_WORD,
    JUMBLE
};

/// What one card tells of an object.
struct Clue {
    ClueType type;
    /// For `PART_WORD`: the name, with "-" for each letter still hidden.
    std::string missingLettersWord = {};
};

/// A player's very first clue cards come in an order that is easier to learn from.
enum class ClueOrder { FirstPlay, Usual };

/// The cards for an object of that name, from left to right.
std::vector<Clue> generateClueCards(Variant variant, const std::string& name, ClueOrder order);

} // namespace games
