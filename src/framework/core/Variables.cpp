/*
 * Declares game variables that have no field in the struct, grouped in tables by type and start
 * value. The constructor walks the tables and gives each name a typed slot, so that later writes
 * by name convert to that type instead of leaving a free key of whatever type was written. The
 * base table and the fields are initialised before the constructor's body runs. A name must
 * therefore not be both a field and a table entry, as the entry would replace the field's start
 * value, or even its type.
 */
#include "framework/core/Variables.h"

namespace framework {
namespace {

// These read as "null" through `text()` and are neither true nor false until something is written
// to them.
constexpr const char* unsetTexts[] = {"sceneOrder",
                                      "smallHint",
                                      "mediumHint",
                                      "bigHint",
                                      "customMessage",
                                      "overrideFindCount",
                                      "overrideDisplayCount",
                                      "pageNumberProgress",
                                      "story",
                                      "defaultHideTransition",
                                      "fullScreenDisabled",
                                      "showHelp",
                                      "skipSceneOnCompleteActionEvents",
                                      "toggleNext",
                                      "currentMenuScreen",
                                      "hostPath"};

// These are texts, not booleans: they hold the word "false", so `isFalse()` is true from the
// start, unlike for the unset texts above.
constexpr const char* switchesOff[] = {"bubbleRevealed", "disableSceneTransitions",
                                       "showNext",       "text1",
                                       "text2",          "text3",
                                       "text4",          "text5",
                                       "noMoreMoves",    "nextLevelReady",
                                       "spilMode",       "lightPowerOn",
                                       "darkPowerOn",    "extra2Picks",
                                       "rollingPicksOn", "showQuitOverlay",
                                       "bTest"};

// Numbers in this table are texts as well. A number written to "dragTolerance" is stored as its
// text, and whoever calculates with it has to convert it back.
constexpr std::pair<const char*, const char*> otherTexts[] = {
    {"hintsOn", "true"},
    {"showAltWinBox", "true"},
    {"matchClick", "true"},
    {"allSoundsOn", "true"},
    {"highScoresStatus", "High Score Status: Waiting"},
    {"dragTolerance", "20"},
    {"controlMode", "mouse"},
    {"spilGameName", "default"},
    {"spilGameGroup", "default"},
    {"currentLevelName", "boots1"},
    {"loggedIn", ""},
    {"wasFullScreen", ""},
    {"previousMenu", ""},
    {"gamerpoints", "0"},
    {"difficultyMode", "normal"},
    {"hint1Power", "500"},
    {"hint2Power", "1000"},
    {"hint3Power", "2000"},
    {"currentSceneName", "Waiting..."},
    {"clickTolerance", "0"},
    {"sceneDelayTime", "0"}};

// Not-a-number marks these as not set yet. Every ordering comparison with it is false, and it does
// not even equal itself, so a test such as `level == level` fails until a number is written.
constexpr const char* unsetNumbers[] = {"totalLevelDifferences",
                                        "currentLevelDifferenceCount",
                                        "survivalTimeLeft",
                                        "uniqueCards",
                                        "totalScore",
                                        "cardsLeftToPick",
                                        "differencesNeededToAdvance",
                                        "level",
                                        "missedClicks",
                                        "smallHintsUsed",
                                        "mediumHintsUsed",
                                        "largeHintsUsed",
                                        "nextSceneNumber"};

// Whole start values, but the slots are doubles, so a fraction written to one of them is kept.
constexpr std::pair<const char*, double> otherNumbers[] = {{"playCount", 0},  {"maxLevels", 1},
                                                           {"comboPower", 1}, {"cardsPerLevel", 1},
                                                           {"popupTextX", 0}, {"popupTextY", 0}};

// An `int` has no not-a-number, so each entry here needs a start value of its own.
constexpr std::pair<const char*, int> integers[] = {
    {"difficultyLevel", 0}, {"timeAllowed", 120}, {"secondsLeft", 20}};

// Real booleans, in contrast to the switches above: a write goes through `toBoolean()`, and there
// is no unset state.
constexpr const char* flags[] = {"gameRunning", "customNextSceneFlag"};

} // namespace

Variables::Variables() {
    // The order of these loops does not matter as long as no name stands in two tables; if one
    // did, the later loop would win.
    for (const char* name : unsetTexts)
        text(name);
    for (const char* name : switchesOff)
        text(name, "false");
    for (const auto& [name, start] : otherTexts)
        text(name, start);
    for (const char* name : unsetNumbers)
        number(name);
    for (const auto& [name, start] : otherNumbers)
        number(name, start);
    for (const auto& [name, start] : integers)
        integer(name, start);
    for (const char* name : flags)
        flag(name, false);
}

} // namespace framework
