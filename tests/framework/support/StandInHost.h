#pragma once

#include "platform/modules/ModuleLoader.h"
#include "support/Harness.h"

namespace support {

/// The least of a wrapper that a game module needs: it loads one, shakes hands with it, and records what it
/// asks for. The module's code may be an installed game library, or be offered with `GameLibraries::add`.
///
///     Harness harness({.app = "mahjong"});
///     StandInHost host(harness);
///     host.start("game.qfm");
///     host.tap("play");
///     EXPECT_EQ(host.text("score"), "0");
class StandInHost : public platform::Owner {
public:
    explicit StandInHost(Harness& harness);
    ~StandInHost();

    /// Loads the module, shakes hands and runs until its loading screen has gone. Throws when it never does.
    void start(const std::string& address);
    /// The steps of that. A relative address starts at the app's folder; a module loaded before is unloaded.
    void load(const std::string& address);
    void shakeHands();
    /// False when the loading screen is still there after that much virtual time.
    bool awaitGame(double limitMs = 5000);
    /// Sends the quitting message first. The command "qfRequestQuitGame" does the same.
    void unload();
    bool isLoaded() const { return loader->content() != nullptr; }

    /// Sends a message such as "qfwGamePausing".
    void notifyGame(const std::string& message);

    /// Runs `work` as the module's own code would, with its `GameState`, assets and tweens. Errors pass.
    template <class Work>
    auto inside(Work&& work) const {
        const platform::EventScope event;
        const platform::CodeDomain::Scope scope(domain());
        return work();
    }

    // The same for the commonest cases.
    void doAction(const std::string& actionString) const;
    platform::Value get(const std::string& variable) const;
    std::string text(const std::string& variable) const;
    double number(const std::string& variable) const { return get(variable).toNumber(); }
    void set(const std::string& variable, const platform::Value& value) const;
    std::string menu() const { return text("currentMenuName"); }
    /// Runs until a menu of that name is on show and no scene is loading.
    bool awaitMenu(const std::string& name, double limitMs = 5000);

    /// The module's root. Throws when none is loaded.
    platform::Node& root() const;
    /// The node of that name; for a menu item's `name`, the item inside its holder. Throws when there is
    /// none.
    platform::Node& node(const std::string& name) const;
    bool has(const std::string& name) const { return loader->findByName(name) != nullptr; }
    bool isShowing(const std::string& name) const { return has(name) && support::isShowing(node(name)); }
    /// Taps its centre, which reaches whatever lies on top there.
    void tap(const std::string& name) { harness.tap(node(name)); }

    /// What the module has sent and called, oldest first, each as "name(argument,argument)". Tests may clear
    /// them.
    std::vector<std::string> commands;
    std::vector<std::string> calls;

    // What the host answers; set them before the handshake.
    std::string platformName = "desktop";
    std::map<std::string, std::string> configVariables;
    /// Paths of packaged files, each with the path of its updated copy.
    std::map<std::string, std::string> updatedFiles;

private:
    platform::CodeDomain& domain() const;
    platform::Ref<platform::DynamicObject> makeWrapperAPI();
    platform::Value answer(const std::string& method, const std::string& argument) const;
    void onCommand(const std::string& command, const platform::Value& arguments);

    Harness& harness;
    platform::Ref<platform::ModuleLoader> loader;
    platform::Ref<platform::DynamicObject> api;
    platform::Ref<platform::DynamicObject> wrapperAPI;
};

} // namespace support
