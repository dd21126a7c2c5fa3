/*
 * Runs the rounds of one level: each start takes objects from the picker or the group search,
 * refills the find list and sets the number left, which the game state mirrors. Finds lower that
 * number, and at zero the caller asks for another regular round or a bonus round. The constructor
 * only fills the list, while later rounds also lay it out.
 */
#include "games/hiddenObject/FindRounds.h"

#include "framework/GameState.h"
#include "games/common/Sounds.h"
#include "platform/base/Random.h"

#include <fmt/core.h>

#include <cmath>

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr double basePoints = 50;
constexpr double pointsStep = 10;
constexpr double challengeFactor = 2;
constexpr int trainEntries = 3;
constexpr double namesInARow = 3;

// Negative numbers become 0, since a negative int cast to an unsigned size would give a huge
// count.
std::size_t countOf(double number) {
    return static_cast<std::size_t>(std::max(0, toInt(number)));
}

} // namespace

FindMode parseFindMode(std::string_view mode) {
    constexpr std::pair<std::string_view, FindMode> modes[] = {
        {"findAll", FindMode::FindAll}, {"groupFind", FindMode::GroupFind}, {"train", FindMode::Train}};
    // An unknown or empty mode falls back to Standard.
    const auto found = std::ranges::find(modes, mode, [](const auto& each) { return each.first; });
    return found == std::end(modes) ? FindMode::Standard : found->second;
}

FindRounds::FindRounds(FindMode mode, const HiddenObjectItems& findable, HiddenObjectFindTheseDisplay& list)
    : mode(mode), list(list), picker(findable) {
    if (mode == FindMode::GroupFind)
        groups = GroupSearch(findable);
    if (mode == FindMode::FindAll)
        startRound(double(findable.size()));
    else if (mode == FindMode::Train || GameState::isTrue("testMode"))
        startRound(1);
    else
        startRound(GameState::vars().itemsToFindPerLevel);
}

void FindRounds::startRound(double count) {
    // In group mode `count` is ignored and the round brings no items, so the list stays empty and
    // only the number left is set.
    const FindRound round =
        mode == FindMode::GroupFind ? groups.setupGroupFind() : picker.selectActiveItems(countOf(count));
    list.clearItems();
    for (const auto& item : round.activeItemList) {
        for (int entry = 0; entry < (mode == FindMode::Train ? trainEntries : 1); ++entry)
            list.addItem(item->myData);
    }
    setItemsLeft(round.itemsToFind);
}

void FindRounds::setItemsLeft(std::size_t count) {
    itemsLeft = count;
    GameState::vars().itemsLeft = double(count);
}

void FindRounds::countFind(const HiddenObjectItem& item) {
    list.itemFound(item);
    // Needs at least one object left, as the count is unsigned and would wrap below zero.
    setItemsLeft(itemsLeft - 1);
}

bool FindRounds::startNextRegularRound() {
    if (mode != FindMode::GroupFind && mode != FindMode::Train)
        return false;
    startRound(1);
    list.renderDisplay();
    return !roundComplete();
}

void FindRounds::reachBonusRound() {
    Variables& vars = GameState::vars();
    // The text uses the number before it is raised: the first call gives "!", the second " 2!".
    vars.roundText = bonusRoundNumber == 1 ? "!" : fmt::format(" {}!", bonusRoundNumber);
    ++bonusRoundNumber;
    scoreMult *= vars.scoreMultiplierGrowth;
    vars.comboMult = scoreMult;
}

void FindRounds::startBonusRound(std::string_view itemStyle) {
    const Value fixedCount = GameState::get("overrideBonusFindCount");
    // The number was already raised when the round was reached, so the first bonus round asks for
    // one object and the second for two.
    startRound(fixedCount.isAbsent() ? bonusRoundNumber - 1 : fixedCount.toNumber());
    const double asked = double(itemsLeft);
    // Seven names give three columns and ceil(7 / 3) = 3 rows; anything else goes in a single row.
    if (itemStyle == "text" && asked > namesInARow)
        list.renderDisplay({{namesInARow, std::ceil(asked / namesInARow)}});
    else
        list.renderDisplay({{asked, 1}});
}

double FindRounds::pointsFor(const HiddenObjectItem& item) const {
    // With a multiplier of 1.25, 50 * 1.25 / 10 = 6.25 rounds to 6 and gives 60 points. Points set
    // on the entry are not multiplied, but challenge mode doubles either kind.
    const double points =
        item.myData.number("points", roundHalfUp(basePoints * scoreMult / pointsStep) * pointsStep);
    return GameState::vars().challengeMode.isTrue() ? points * challengeFactor : points;
}

void FindRounds::playFindSound() const {
    const Value choices = GameState::get("useRandomFoundItemSound");
    if (choices.isAbsent())
        playFoundSound(bonusRoundNumber);
    else
        playSound(fmt::format("foundObject{}", 1 + randomIndex(countOf(choices.toNumber()))));
}

} // namespace games
