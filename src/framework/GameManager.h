#pragma once

#include "framework/core/AssetLibrary.h"
#include "platform/display/Container.h"

#include <set>

namespace framework {

class MenuScreenManager;
class SoundManager;

/// The flow of play: the actions that show menus and levels, and that start, pause and end a game.
class GameManager : public platform::Container {
public:
    explicit GameManager(platform::Ref<SoundManager> soundManager);

    /// Registers the actions, starts the music, reads the save again and shows the menu "root". Call it once,
    /// when the level document is final.
    void begin();

    /// Shows the menu as soon as the scene's package is in. If that cannot be had, the menu on show stays,
    /// and the scene can be asked for again. Of several requests under way, the last holds.
    void showScene(const std::string& sceneName, const std::string& menuName);
    /// Makes it the current level. Throws when there is no such level.
    void showSceneNum(double levelNumber, const std::string& menuName);
    /// In the menu that `currentMode` names.
    void setScene(double levelNumber);
    void levelDataLoaded();

private:
    void registerActions();
    void packageDone(const std::string& sceneName, PackageResult result);

    void toggleMusic();
    void toggleSounds();
    void toggleFullScreen();
    void resumeMusic();
    void endGame();

    platform::Ref<SoundManager> soundManager;
    platform::Ref<MenuScreenManager> menuScreenManager;
    std::string sceneToShow;
    std::string menuLevelToShow;
    std::set<std::string> scenesLoading;
    std::set<std::string> scenesLoaded;
};

} // namespace framework
