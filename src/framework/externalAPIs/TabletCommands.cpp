/*
 * Maps command names to functions through one constant table. `runTabletCommand` looks the name up
 * and hands the whole command to the function found, which takes what it needs from the argument,
 * the further arguments or the game's variables. Most rows just forward to `QFGameAPI` through the
 * two small adapter templates; those that need a decision, a conversion or several steps have a
 * function of their own.
 */
#include "framework/externalAPIs/TabletCommands.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/externalAPIs/ExternalTabletAPI.h"
#include "gamedataapi/GameDataAPI.h"
#include "qfgameapi/QFGameAPI.h"

#include <cmath>

namespace framework {

using namespace platform;
using qfgameapi::QFGameAPI;

namespace {

using Given = const ExternalCommand&;

constexpr double defaultLevelsPerAd = 3;
// Shown to the player in both fields, and also the mark by which `saveEmail` knows that it has
// already run.
constexpr const char* signedUp = "Thank You!";

// A state outside this list is logged but not reported.
constexpr std::string_view gameStates[] = {QFGameAPI::GAMESTATE_MAIN_MENU, QFGameAPI::GAMESTATE_PLAYING,
                                           QFGameAPI::GAMESTATE_GAME_END, QFGameAPI::GAMESTATE_LEVEL_SELECT,
                                           QFGameAPI::GAMESTATE_LEVEL_END};

// One row links a command and its argument to the number of the statistic to log.
struct PromoStat {
    std::string_view command;
    std::string_view offer;
    int stat;
};

constexpr PromoStat promoStats[] = {
    {"showCopperwickPromo", "mainMenuOffer", 20},      {"showCopperwickPromo", "winOffer", 21},
    {"showCopperwickPromo", "storyOffer", 22},         {"executeCopperwickPromo", "mainMenuOfferExecute", 23},
    {"executeCopperwickPromo", "winOfferExecute", 24}, {"executeCopperwickPromo", "storyOfferExecute", 25}};

void reportGameState(Given given) {
    QFGameAPI::log("report game state:" + given.argument);
    if (std::ranges::count(gameStates, given.argument))
        QFGameAPI::reportGameState(given.argument);
}

void showAd(Given given) {
    // Without a second coordinate, y is passed on as not a number.
    const double y = given.further.empty() ? notANumber : parseNumber(given.further.front());
    QFGameAPI::showAd(parseNumber(given.argument), y);
}

void promote(Given given) {
    // "showCopperwickPromo" with "winOffer" logs 21. An offer without a row logs nothing, but the
    // custom command below is still sent; it carries the command's name and not the offer.
    for (const PromoStat& each : promoStats) {
        if (each.command == given.name && each.offer == given.argument)
            QFGameAPI::gamedata().logStat(each.stat);
    }
    QFGameAPI::customCommand(given.name);
}

void saveEmail(Given) {
    const std::string email = GameState::text("userEmail");
    // The field holds the thanks instead of an address once the form has been sent, so a repeated
    // press must not subscribe that text.
    if (email == signedUp)
        return;
    gamedataapi::GameDataAPI::subscribe(QFGameAPI::getInstance().gameId, email, GameState::text("userName"),
                                        QFGameAPI::platform());
    // The fields are overwritten only after the subscription has read them, and the action runs
    // once both have changed.
    GameState::set("userEmail", signedUp);
    GameState::set("userName", signedUp);
    ActionManager::doAction("updateToVariable");
}

void checkLevelAds(Given) {
    const Variables& vars = GameState::vars();
    const Value chosenRate = GameState::get("showAdRate");
    const double rate = chosenRate.isAbsent() ? defaultLevelsPerAd : chosenRate.toNumber();
    // Indexes count from 0. At a rate of 3, index 2 is due, as 3 mod 3 is 0, and index 3 is not,
    // as 4 mod 3 is 1. A rate of 0 makes `fmod` return not a number, which equals nothing, so no
    // advert is due.
    const auto isDue = [rate](double index) { return std::fmod(index + 1, rate) == 0; };
    // Scene and level are tested separately, but if both are due there is still one advert.
    if (vars.showLevelAds.isTrue() && (isDue(vars.currentScene) || isDue(vars.currentLevel)))
        ExternalTabletAPI::show3rdPartyAd("");
}

void submitLeaderboardScore(Given given) {
    // The score is made a whole number here, whereas "autoSubmitScore" sends it as it is, to the
    // default board. It is submitted before the board opens.
    ExternalTabletAPI::submitScore(toInt(GameState::vars().score), given.argument);
    QFGameAPI::displayScoreboard(given.argument);
}

// The operation is a template argument, so that each use is an ordinary function with the
// signature that the table needs.
template <void (*operation)()>
void plain(Given) {
    operation();
}

template <void (*operation)(const std::string&)>
void withArgument(Given given) {
    operation(given.argument);
}

// Lambdas in this table must capture nothing, or they would not convert to function pointers.
constexpr std::pair<std::string_view, void (*)(Given)> commands[] = {
    {"reportGameState", reportGameState},
    {"quitGame", plain<QFGameAPI::requestQuit>},
    {"moreGames", plain<QFGameAPI::showMoreGames>},
    {"changeProfile", plain<QFGameAPI::changeProfile>},
    {"openAppPurchasePage", withArgument<QFGameAPI::openAppPurchasePage>},
    {"customCommand", withArgument<QFGameAPI::customCommand>},
    {"trackStat", [](Given given) { QFGameAPI::gamedata().logStat(toInt(parseNumber(given.argument))); }},
    {"saveEmail", saveEmail},

    {"naturalWin", [](Given) { QFGameAPI::grantAchievement("naturalWin"); }},
    {"awardAchievement", withArgument<QFGameAPI::grantAchievement>},
    {"autoSubmitScore", [](Given) { ExternalTabletAPI::submitScore(GameState::vars().score); }},
    {"submitLeaderboardScore", submitLeaderboardScore},
    {"showLeaderboard", withArgument<QFGameAPI::displayScoreboard>},
    {"showRewardsScreen", plain<QFGameAPI::showRewardScreen>},
    {"showShopScreen", plain<QFGameAPI::showShopScreen>},
    {"showMorePocketChangeGames", plain<QFGameAPI::showMorePocketChangeGames>},

    {"checkLevelAds", checkLevelAds},
    {"show3rdPartyAd", withArgument<ExternalTabletAPI::show3rdPartyAd>},
    {"showAd", showAd},
    {"showNextAd", plain<QFGameAPI::showNextAd>},
    {"removeAd", plain<QFGameAPI::removeAd>},
    {"showCopperwickPromo", promote},
    {"executeCopperwickPromo", promote},
};

} // namespace

void runTabletCommand(const ExternalCommand& command) {
    // The loop does not stop at a match, so a name entered in two rows would run both.
    for (const auto& [name, run] : commands) {
        if (name == command.name)
            run(command);
    }
}

} // namespace framework
