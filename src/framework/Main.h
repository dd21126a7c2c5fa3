#pragma once

#include "platform/display/Container.h"

namespace framework {

class GameManager;
class SoundManager;

/// The game proper. Made, it registers the module's own assets and the sound actions; put on the stage, it
/// begins the flow of play and then makes the module's game class.
class Main : public platform::Container {
public:
    Main();

private:
    void init();
    void startGame();
    void begin();
    void includeEngines();
    void onStageActivate();
    void onStageDeactivate();

    platform::Ref<SoundManager> soundManager;
    platform::Ref<GameManager> gameManager;
    platform::Handle awaitingStage;
};

} // namespace framework
