#pragma once

#include "framework/menu/MenuItem.h"
#include "framework/support/StandInHost.h"
#include "platform/base/Error.h"

namespace support {

/// A baked single-game app on its title screen, and a finger to play it with.
class PlayedGame {
public:
    explicit PlayedGame(HarnessOptions options) : harness(std::move(options)) { host.start("game.qfm"); }

    /// Taps the menu item of that name, which has to be showing, and lets the menu follow.
    void press(const std::string& button) { choose({button}); }

    /// The same for several in turn. Of items that share a name, the one that shows is meant.
    void choose(const std::vector<std::string>& buttons) {
        for (const std::string& name : buttons) {
            harness.advanceFrames();
            harness.tap(showingItem(name));
        }
        settle();
    }

    /// Starts a new game at that level, as its thumbnail does.
    void startLevel(int level) {
        host.doAction("newGame;setScene," + std::to_string(level));
        settle();
    }

    /// Waits for a scene that is loading, and for the menu items to catch up with the variables.
    void settle() {
        harness.runUntil([this] { return !isOn("loadingNextLevel"); });
        harness.advanceFrames();
    }

    bool isOn(const std::string& variable) const { return host.text(variable) == "true"; }
    bool awaitOn(const std::string& variable, double limitMs = 20'000) {
        return harness.runUntil([&] { return isOn(variable); }, limitMs);
    }

    template <class T>
    std::vector<platform::Ref<T>> all() const {
        return findAll<T>(host.root());
    }

    Harness harness;
    StandInHost host{harness};

private:
    platform::Node& showingItem(const std::string& name) const {
        for (const auto& holder : all<framework::MenuItem>()) {
            if (holder->name() == name && isShowing(*holder->item()))
                return *holder->item();
        }
        throw platform::Error("the menu " + host.menu() + " shows no " + name);
    }
};

} // namespace support
