#pragma once

#include "platform/display/Container.h"

namespace games {

/// A dark box of instructions that a list shows above itself, over the foot of the scene.
class InstructionPanel : public platform::Container {
public:
    /// `y` is in the list's coordinates, and so negative.
    InstructionPanel(std::string text, double height, double y, const std::string& font);
};

} // namespace games
