#pragma once

#include "qfgamewrapper/host/Arguments.h"

namespace qfgamewrapper {

class GameWrapper;

struct GameCommand {
    std::string name;
    std::string gameId;
    Arguments arguments;
};

/// Does the host's part of a command from the game; for many there is none.
void runGameCommand(GameWrapper& host, const GameCommand& command);

} // namespace qfgamewrapper
