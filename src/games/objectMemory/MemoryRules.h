#pragma once

#include "platform/base/XmlElement.h"

namespace games {

/// The figures of the memory game for one combination of modes.
struct MemoryRules {
    /// From the game variables.
    static MemoryRules current();

    /// Clock seconds to the real second, which gives each object its share of real time.
    double timeSpeed() const;
    /// The number of objects of the level after this one.
    int nextLevelSize(bool perfectRound) const;
    /// For an object put back, or for the `streak`-th pair in a row.
    double points(const platform::XmlElement& item, unsigned streak) const;
    /// Whether a wrong drop or a mismatch costs time.
    bool penalizesMisses() const { return !casual && (!matching || preview); }

    bool matching = false;
    bool preview = true;
    bool casual = false;
    bool challenge = false;
    int levelSize = 3;
};

} // namespace games
