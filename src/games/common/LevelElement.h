#pragma once

#include "framework/core/GameElement.h"

namespace games {

/// The element that plays a game's levels. It lasts as long as the module, and a level lasts from one
/// `receiveData` until the element leaves the stage.
class LevelElement : public framework::GameElement {
public:
    /// Ends the level before, notes the menu in `currentMode`, clears `gamePaused` and calls `beginLevel`.
    void receiveData(const platform::XmlElement& itemXml) final;

    /// Owns the callbacks and tweens that must not outlast the level.
    platform::Owner& level() { return levelCallbacks; }

protected:
    /// Sets `totalScenes` to the number of levels in the level document.
    LevelElement();

    /// Runs off the stage. If it throws, the level's menu shows all the same.
    virtual void beginLevel() = 0;
    /// Stops whatever `level()` does not own and clears the level's flags. It runs when the element leaves
    /// the stage and again before each `beginLevel`.
    virtual void abandonLevel() = 0;
    /// The key N, while cheats are on.
    virtual void skipLevel() = 0;

    /// Registers an action that does nothing while the element is off the stage.
    void onAction(const std::string& name, std::function<void()> handler);

    /// Silences the single sound and the clock's warning and sets `gamePaused`, or the reverse.
    static void notePaused();
    static void noteResumed();

    /// The menu item that hosts the element.
    platform::XmlElement myData;

private:
    void keyDownHandler(const platform::KeyEvent& key);
    void endLevel();

    platform::Owner levelCallbacks;
    platform::Handle keyListener;
};

} // namespace games
