#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"

namespace framework {

/// A game's board or list. The game makes it once and registers it with `AssetLibrary`; each menu screen
/// with an item of type "gameElement" and its id then takes it over from the screen before.
class GameElement : public platform::Container {
public:
    /// Called with that item's element whenever such a screen is built, while the element is off the stage.
    /// An error is reported, and the rest of the screen is built.
    virtual void receiveData(const platform::XmlElement& /*itemXml*/) {}
};

} // namespace framework
