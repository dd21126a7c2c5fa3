#pragma once

#include "platform/display/Container.h"
#include "qfgamewrapper/ui/ICommand.h"

#include <map>

namespace qfgamewrapper {

// What the panels that the wrapper lays over a game have in common. StageLayout.h has their scaling.

enum class GameTouch { Off, On };

/// A game on the GPU display framework takes touches past the display tree, so a panel switches them off
/// while it shows. Any other game is left alone.
void setGameTouch(GameTouch touch);

/// Visits a movie's children. The search goes into a node's first child and into no other. `panelName` is for
/// the debug log.
void visitPanelChildren(platform::Container& movie, const std::string& panelName,
                        const std::function<void(platform::Node&)>& visit);
/// Binds the buttons among those children by their names.
void bindPanelButtons(platform::Container& movie, const std::map<std::string, Command>& commands);

/// Puts a service's button on top of the stage for the state "main_menu", and takes it off for any other.
/// Gives whether it shows.
bool showOnMainMenuOnly(const platform::Ref<platform::Node>& button, const std::string& gameState);

} // namespace qfgamewrapper
