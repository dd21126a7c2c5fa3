#pragma once

#include "platform/display/Node.h"

namespace qfgamewrapper {

class Launcher;
class MultiAppController;

/// Binds a launcher child named "btn_<action>_<argument>" to its action; `parts` is that name, split. A name
/// that lacks a part is logged, and an unknown action is left alone.
void bindLauncherButton(platform::Node& button, const std::vector<std::string>& parts,
                        MultiAppController& controller, Launcher& launcher);

} // namespace qfgamewrapper
