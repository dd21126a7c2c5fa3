#pragma once

#include "platform/base/Strings.h"
#include "platform/base/Value.h"
#include "platform/display/Node.h"
#include "qfgameapi/QFGameAPI.h"

namespace support {

/// A game that does nothing but shake hands through the real `QFGameAPI`, and then what a test tells it to.
/// It is linked into the test, and gets a code domain of its own on each load like any game.
class ProbeGame {
public:
    static constexpr auto gameId = "com.quillfen.probe";
    static constexpr double frameRate = 30;
    static constexpr platform::Rgb color = 0x2060A0;

    /// Offers its code to the running platform.
    ProbeGame();

    /// A module file that names it.
    static platform::Bytes moduleFile();

    /// Its main object; null unless it is loaded.
    platform::Node* root() const { return main.get(); }
    /// Whether it is loaded and the wrapper has shown it.
    bool isRunning() const;

    /// Runs `code` as one event of the game, where `QFGameAPI` is the game's. Its errors reach the caller.
    void run(const std::function<void()>& code);
    /// Calls a method of the wrapper by name, as `QFGameAPI::apiCall` does.
    platform::Value call(const std::string& name, const platform::ValueList& arguments = {});

    /// Runs in each new instance between `create` and `gameReady`.
    std::function<void(platform::Node& root)> onCreate;
    /// The types of the `QFGameEvent`s that it has heard, oldest first. Tests may clear it.
    std::vector<std::string> events;
    int loads = 0;

private:
    platform::Ref<platform::Node> instantiate();

    platform::Weak<platform::Node> main;
    std::weak_ptr<platform::CodeDomain> domain;
};

} // namespace support
