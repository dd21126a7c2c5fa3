/*
 * Carries out the flow of play through named actions: `registerActions` binds the handlers, and
 * these fire further actions through `ActionManager`. A level request goes from `setScene` through
 * `showSceneNum` to `showScene`, waits for its package if need be, and ends in `levelDataLoaded`,
 * which shows the remembered menu. Score, level, hints and flags live in `GameState::vars()`, so
 * starting and pausing need no manager object; the manager itself keeps which scenes are loaded,
 * loading and wanted. `begin` has to come first, since it makes the menu manager that the handlers
 * use.
 */
#include "framework/GameManager.h"

#include "framework/GameState.h"
#include "framework/SoundManager.h"
#include "framework/core/ActionManager.h"
#include "framework/menu/MenuScreenManager.h"
#include "framework/playerUnique/GameData.h"
#include "platform/base/Error.h"
#include "platform/display/Stage.h"

namespace framework {

using namespace platform;

namespace {

constexpr double startingSeconds = 180;
constexpr double startingHints = 6;
constexpr double startingItemsToMemorize = 3;

// Shared by a fresh and a continued game. `currentLevel` counts from 0 and `displayPageNumber`
// from 1, so level 0 gives page 1. The score restarts at 0 in both cases; a continued game takes
// over just its level and hints.
void startGameAt(double level, double hints) {
    Variables& vars = GameState::vars();
    vars.score = 0;
    vars.currentLevel = level;
    vars.displayPageNumber = level + 1;
    vars.timeLeft = startingSeconds;
    vars.hintsLeft = hints;
    vars.hintPower = Variables::fullHintPower;
    vars.hintAvailable = "true";
    vars.gameInProgress = "true";
}

void newGame() {
    startGameAt(0, startingHints);
    GameState::vars().itemsToMemorizePerLevel = startingItemsToMemorize;
    ActionManager::doAction("playSound,sounds/startGame.mp3");
}

// The action refers to `currentLevel`, so `startGameAt` must set it first: a saved level 4 leads
// to `showSceneNum` with 4 and the menu in `currentMode`.
void continueGame() {
    startGameAt(GameState::vars().savedLevel, GameState::vars().savedHints);
    ActionManager::doAction("showSceneNum,{currentLevel},{currentMode}");
}

void runActionIn(std::string_view variable) {
    // Without this test a variable with no value would be run as the action "null", since that is
    // the text `GameState::text` gives for it.
    if (GameState::hasValue(variable))
        ActionManager::doAction(GameState::text(variable));
}

void pauseGame() {
    ActionManager::doAction("pauseSingleSound");
    // Set before "gameLevelPauseGame" goes out, so that its handlers already find the game paused.
    GameState::vars().gamePaused = "true";
    ActionManager::doAction("gameLevelPauseGame");
    if (GameState::vars().gameInProgress.isTrue())
        runActionIn("onPauseAction");
}

void resumeGameButton() {
    ActionManager::doAction("resumeSingleSound");
    GameState::vars().gamePaused = "false";
    ActionManager::doAction("gameLevelResumeGame");
    if (GameState::vars().gameInProgress.isTrue())
        runActionIn("onResumeAction");
}

} // namespace

GameManager::GameManager(Ref<SoundManager> soundManager) : soundManager(std::move(soundManager)) {
    GameData::xml();
}

void GameManager::begin() {
    menuScreenManager = add<MenuScreenManager>();
    registerActions();
    soundManager->playMusic();
    GameState::loadPreviousGame();
    // From this phase on, leaving the app writes a save. It follows the reading of the old save,
    // so that one is in the variables before it can be replaced.
    GameState::reachPhase(PlayPhase::Menus);
    menuScreenManager->renderMenu("root");
}

void GameManager::registerActions() {
    using Text = const std::string&;
    const auto on = [this](const char* name, auto handler) {
        ActionManager::registerAction(*this, name, handler);
    };
    on("showMenu", [this](Text menu) { menuScreenManager->renderMenu(menu); });
    on("toggleMusic", [this] { toggleMusic(); });
    on("toggleSounds", [this] { toggleSounds(); });
    on("toggleFullScreen", [this] { toggleFullScreen(); });
    on("newGame", newGame);
    on("stopMusic", [this] { soundManager->stopMusic(); });
    on("stopSounds", [this] { soundManager->stopSounds(); });
    on("resumeMusic", [this] { resumeMusic(); });
    on("endGame", [this] { endGame(); });
    on("continueGame", continueGame);
    on("toggleCasualMode", [] { GameState::vars().casualMode.toggle(); });
    on("tryToContinue", continueGame);
    on("showScene", [this](Text scene, Text menu) { showScene(scene, menu); });
    on("showSceneNum", [this](double level, Text menu) { showSceneNum(level, menu); });
    on("pauseGame", pauseGame);
    on("resumeGameButton", resumeGameButton);
    on("setScene", [this](double level) { setScene(level); });
}

void GameManager::showScene(const std::string& sceneName, const std::string& menuName) {
    // Kept in members so that a later request replaces them: if A is loading and B is asked for,
    // the arrival of A finds B here and shows nothing.
    sceneToShow = sceneName;
    menuLevelToShow = menuName;
    GameState::vars().loadingNextLevel = "true";
    if (scenesLoaded.contains(sceneName)) {
        levelDataLoaded();
    } else if (scenesLoading.insert(sceneName).second) {
        // The insertion fails for a scene that is already on its way, so asking twice starts one
        // load, and its arrival uses the newer menu name.
        AssetLibrary::loadAssetPackage(
            *this, sceneName, [this, sceneName](PackageResult result) { packageDone(sceneName, result); });
    }
}

void GameManager::showSceneNum(double levelNumber, const std::string& menuName) {
    GameState::vars().currentLevel = levelNumber;
    const XmlElement level = GameData::level(levelNumber);
    if (!level)
        throw Error("there is no level " + formatNumber(levelNumber));
    // Packages are tracked by this name and not by the number, so levels with the same name share
    // one load.
    showScene(level.attribute("name"), menuName);
}

void GameManager::setScene(double levelNumber) {
    showSceneNum(levelNumber, GameState::vars().currentMode.text());
}

void GameManager::packageDone(const std::string& sceneName, PackageResult result) {
    scenesLoading.erase(sceneName);
    if (result == PackageResult::Loaded)
        scenesLoaded.insert(sceneName);
    // A package that is no longer wanted still counts as loaded, but it must not touch
    // `loadingNextLevel`, which now belongs to the later request.
    if (sceneName != sceneToShow)
        return;
    if (result == PackageResult::Loaded)
        levelDataLoaded();
    else
        GameState::vars().loadingNextLevel = "false";
}

void GameManager::levelDataLoaded() {
    GameState::vars().loadingNextLevel = "false";
    // From now on leaving the app also saves the current level and hints as the place to continue
    // from.
    GameState::reachPhase(PlayPhase::LevelShown);
    ActionManager::doAction("showMenu," + menuLevelToShow);
}

void GameManager::toggleMusic() {
    TextVariable& musicOn = GameState::vars().musicOn;
    // Flipped before the music is started, because `playMusic` gives up while `musicOn` is false.
    musicOn.toggle();
    if (musicOn.isTrue())
        soundManager->playMusic();
    else
        soundManager->stopMusic();
}

void GameManager::toggleSounds() {
    TextVariable& soundsOn = GameState::vars().soundsOn;
    soundsOn.toggle();
    // Switching sounds on starts nothing by itself; they are heard again from the next request.
    if (!soundsOn.isTrue())
        soundManager->stopSounds();
}

void GameManager::toggleFullScreen() {
    TextVariable& fullScreenMode = GameState::vars().fullScreenMode;
    fullScreenMode.toggle();
    // Off the stage there is no display to switch, and just the variable changes.
    if (Stage* display = stage())
        display->setFullScreen(fullScreenMode.isTrue());
}

void GameManager::resumeMusic() {
    if (GameState::vars().musicOn.isTrue())
        soundManager->playMusic();
}

void GameManager::endGame() {
    GameState::vars().gameInProgress = "false";
    runActionIn("onEndGameAction");
    soundManager->stopLoop();
    ActionManager::doAction("showMenu,won");
    // Saved after `onEndGameAction`, so that its changes are included: if it raises `currentLevel`
    // from 2 to 3, `savedLevel` becomes 3.
    GameState::saveProgress();
    ActionManager::doAction("gameLevelEndGame");
}

} // namespace framework
