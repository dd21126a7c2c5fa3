#pragma once

#include "games/common/SceneObject.h"
#include "games/support/PlayedGame.h"

namespace support {

/// A player of one of the two baked games in which objects are searched for.
class Searcher : public PlayedGame {
public:
    using Objects = std::vector<platform::Ref<games::SceneObject>>;

    using PlayedGame::PlayedGame;

    /// A new game at that level, in that menu.
    void play(const std::string& menu, int level = 0);
    /// Replaces the level document by two levels of one scene with these items after its background. Their
    /// picture "square" is red and 40 pixels wide.
    void useScene(const std::string& items, const std::string& levelAttributes = {});
    /// Changes an attribute of a menu's game element, for the next time that the menu shows.
    void setAttribute(const std::string& menu, const std::string& element, const std::string& name,
                      const std::string& value);

    /// Bottom first.
    Objects objects() const { return all<games::SceneObject>(); }
    Objects sought() const;
    /// Throws when there is none.
    games::SceneObject& object(const std::string& name) const;

    /// Taps the first object that is sought. Throws when there is none.
    void findOne();
    /// A point of the scene that is out of the reach of every sought object.
    platform::Point emptySpot() const;
    void miss(int times = 1);

    /// The pop-up texts on show, bottom first.
    std::vector<std::string> popups() const;
    /// Whether the clock's warning is sounding.
    bool isTicking() const;
};

/// An item for `Searcher::useScene`.
std::string sceneItem(const std::string& name, platform::Point corner, const std::string& type = "normal",
                      const std::string& attributes = {});

} // namespace support
