#pragma once

#include "games/hiddenDetective/HiddenDetectiveDisplay.h"

namespace games {

/// What the player has been taught in this run of the module, and the panels that teach the rest.
class Tutorial {
public:
    /// The row must outlive it.
    explicit Tutorial(HiddenDetectiveDisplay& row) : row(row) {}

    void levelStarted(Variant chosen);
    void toolCameUp();
    void toolReleased();
    void cardTurned(ClueType type);
    void objectFound();
    void secondObjectDealt();
    void xrayShown();

    /// Whether panels are still to come, which would cover objects at the foot of the scene.
    bool needsFootOfScene() const;
    ClueOrder clueOrder() const { return firstPlay ? ClueOrder::FirstPlay : ClueOrder::Usual; }
    /// Nothing has been found with the level's tool yet.
    bool isLearningTool() const;

private:
    void showLine(std::string text);
    void showTwoLines(const std::string& first, const std::string& second);

    HiddenDetectiveDisplay& row;
    Variant variant = Variant::Clues;
    bool firstClue = true;
    bool secondClue = true;
    bool firstRegion = true;
    bool firstPlay = true;
    bool firstMagnifying = true;
    bool firstLemon = true;
    bool firstXray = true;
};

} // namespace games
