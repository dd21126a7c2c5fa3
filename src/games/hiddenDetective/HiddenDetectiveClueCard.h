#pragma once

#include "games/common/TurningCard.h"
#include "games/hiddenDetective/Clue.h"
#include "platform/base/XmlElement.h"
#include "platform/text/TextFormat.h"

namespace games {

/// One card of the row. It shows nothing until it is formatted.
class HiddenDetectiveClueCard : public platform::Container {
public:
    HiddenDetectiveClueCard(const platform::XmlElement& entry, Clue clue);

    /// Builds it anew, face down and not active.
    void formatItemDisplay(const platform::TextFormat& cardFormat, platform::Size cell, double margin);
    /// Makes it the card that a press turns.
    void activateCard();
    void deactivateCard();
    /// Turns it face up; `onTurned` may capture the row.
    void revealItem(platform::Task onTurned = {});
    void showCheck();

    bool isActive() const { return active; }
    ClueType type() const { return clue.type; }
    /// The middle of its top edge, in the row.
    platform::Point top() const { return position() + platform::Point{cellWidth / 2, 0}; }

    /// It turns by itself when it is laid out, and never takes a press.
    bool startShowFront = false;

private:
    platform::XmlElement myData;
    Clue clue;
    bool active = false;
    double cellWidth = 0;
    platform::Size drawSize;
    platform::Ref<TurningCard> card;
};

} // namespace games
