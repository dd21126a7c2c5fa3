#pragma once

#include "qfgamewrapper/AppController.h"

namespace qfgamewrapper {

/// Runs the one game of a single-game build, and ends the app with it.
class SingleAppController final : public AppController {
public:
    using AppController::AppController;

    void start() override { loadGame(GameWrapper::GAME_URL); }

private:
    void onGameQuit() override {
        quitGame();
        quitApp();
    }
};

} // namespace qfgamewrapper
