/*
 * Has the controller load the game and then hide the picker.
 */
#include "qfgamewrapper/ui/StartGameCommand.h"

#include "qfgamewrapper/MultiAppController.h"

namespace qfgamewrapper {

StartGameCommand::StartGameCommand(std::string gameURL, MultiAppController& controller)
    : gameURL(std::move(gameURL)), controller(&controller) {}

void StartGameCommand::execute() const {
    // The weak reference is empty once the controller has gone, and a late tap then does nothing.
    if (!controller)
        return;
    controller->loadGame(gameURL);
    controller->hidePicker();
}

} // namespace qfgamewrapper
