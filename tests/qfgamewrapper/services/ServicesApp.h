/*
 * Sets up the wrapper harness for the service tests. Before the base is built, optionsFor()
 * completes the settings and supplies the service addresses; afterwards the constructor copies the
 * real movies and pictures into the app's folder, ahead of any start. Tests then script the device
 * and call start(), and report() and takeCalls() act on the running app.
 */
#pragma once

#include "platform/storage/Files.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/support/WrapperHarness.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace support {

/// The wrapper around the probe game, with the services' shipped pictures and movies, in a store's context
/// unless the settings name another.
class ServicesApp : public WrapperHarness {
public:
    // The default portrait stage of 600 by 1024 turned on its side.
    static constexpr platform::Size landscape{1024, 600};

    explicit ServicesApp(Settings settings, platform::Size stageSize = {600, 1024})
        : WrapperHarness(optionsFor(std::move(settings), stageSize)) {
        namespace fs = std::filesystem;
        // fs::copy reports an existing target as an error, so no name here may be put in the
        // folder beforehand. The recursive option brings directories along with their contents.
        for (const char* name : {"wrapper", "notifyDynamic.qfm", "notifyHiddenObject.qfm", "quickLaunch.qfm",
                                 "message.qfm", "rewardedVideoTesting.qfm", "newsletterSignUp-l.qfm",
                                 "newsletterSignUp-p.qfm", "moregamesL.jpg", "moregamesP.jpg"})
            fs::copy(fs::path(builtPath("apps/collection")) / name, fs::path(appFolder()) / name,
                     fs::copy_options::recursive);
    }

    // Lets a test write its settings as a braced list; the stage is then portrait.
    ServicesApp(std::initializer_list<Settings::value_type> settings) : ServicesApp(Settings(settings)) {}

    /// Until the game runs and every overlay has loaded.
    void start() {
        // startGame() returns as soon as the probe shows, so the overlays get another 200 ms to
        // load.
        startGame();
        advanceMs(200);
    }
    void report(const std::string& gameState) { probe.call("reportGameState", {gameState}); }
    // Asks only whether a node of that name is on the stage, not whether it can be seen.
    bool shows(std::string_view name) const { return stage().findByName(name) != nullptr; }

    /// The calls of one extension since the last question.
    std::vector<std::string> takeCalls(const std::string& id) {
        // Copied before the erase, which removes this extension's records only. The others keep
        // theirs, in order.
        auto calls = callsTo(id);
        std::erase_if(extensionCalls, [&](const ExtensionCall& call) { return call.id == id; });
        return calls;
    }

private:
    static HarnessOptions optionsFor(Settings settings, platform::Size stageSize) {
        // A "ctx" that the test has set stays; without one the app runs as "amazon".
        settings.try_emplace("ctx", "amazon");
        return {.settings = std::move(settings),
                .services = {{"gameDataBaseURL", "http://data.example/"},
                             {"dsoBaseURL", "http://dso.example/"},
                             {"moreGamesBaseURL", "http://more.example"},
                             {"rewardsMoreGamesURL", "http://rewards.example"},
                             {"googlePlayStoreURL", "https://play.example"},
                             {"newsletterListAddress", "list@example.com"},
                             {"privacyPolicyURL", "https://privacy.example/"},
                             {"pushApplicationId", "app-id"},
                             {"pushSenderNumber", "123"}},
                .stageSize = stageSize};
    }
};

} // namespace support
