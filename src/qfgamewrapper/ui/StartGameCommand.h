/*
 * A command that pairs one game's URL with the controller that loads it.
 */
#pragma once

#include "platform/events/Owner.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

class MultiAppController;

/// Leaves the launcher for a game.
class StartGameCommand final : public ICommand {
public:
    StartGameCommand(std::string gameURL, MultiAppController& controller);

    std::string getLabel() const override { return "StartGameCommand: " + gameURL; }
    void execute() const override;

private:
    std::string gameURL;
    // Weak, because buttons share the command and may hold it longer than the controller lives.
    platform::Weak<MultiAppController> controller;
};

} // namespace qfgamewrapper
