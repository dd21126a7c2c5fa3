#pragma once

#include <algorithm>

namespace games {

/// A level's score. Each pair that follows the one before in time is worth a step more.
class MahjongCombo {
public:
    static constexpr int scorePerMatch = 150;
    static constexpr int maxCombo = 6;

    /// Gives the pair's points, and raises the step.
    int addPair() {
        const int points = scorePerMatch * step;
        total += points;
        step = std::min(step + 1, maxCombo);
        return points;
    }
    void resetCombo() { step = 1; }

    int levelScore() const { return total; }
    /// The step that the next pair scores, from 1.
    int comboLevel() const { return step; }
    /// Seconds that the player has for the next pair.
    double window() const { return comboTime - secondsLostPerStep * step; }

private:
    static constexpr double comboTime = 3;
    static constexpr double secondsLostPerStep = 0.25;

    int total = 0;
    int step = 1;
};

} // namespace games
