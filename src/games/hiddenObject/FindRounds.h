#pragma once

#include "games/hiddenObject/GroupSearch.h"
#include "games/hiddenObject/HiddenObjectFindTheseDisplay.h"

namespace games {

enum class FindMode {
    Standard,
    FindAll,
    GroupFind,
    /// One object at a time, listed in three ways and hinted at once.
    Train,
};

FindMode parseFindMode(std::string_view mode);

/// The rounds of one level: what each asks for and what a find is worth. It keeps the find list's entries and
/// `itemsLeft` in step. A round asks for as many objects as it could choose, which may be none.
class FindRounds {
public:
    /// Starts the first round. The list must outlive it.
    FindRounds(FindMode mode, const HiddenObjectItems& findable, HiddenObjectFindTheseDisplay& list);

    void countFind(const HiddenObjectItem& item);
    bool roundComplete() const { return itemsLeft == 0; }
    /// Starts the next group or the next object of a train. False when there is none.
    bool startNextRegularRound();

    /// Raises the round's number and the worth of its finds, and tells the menus of both.
    void reachBonusRound();
    /// With `itemStyle` "text", a long round is listed in two rows.
    void startBonusRound(std::string_view itemStyle);

    double pointsFor(const HiddenObjectItem& item) const;
    void playFindSound() const;

    const FindMode mode;
    /// 1 in the regular rounds, and 2 from the offer of the first bonus round on.
    int bonusRoundNumber = 1;

private:
    void startRound(double count);
    void setItemsLeft(std::size_t count);

    HiddenObjectFindTheseDisplay& list;
    ObjectPicker picker;
    GroupSearch groups;
    std::size_t itemsLeft = 0;
    double scoreMult = 1;
};

} // namespace games
