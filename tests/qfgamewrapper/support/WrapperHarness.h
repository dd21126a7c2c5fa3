#pragma once

#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/AppController.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/support/ProbeGame.h"
#include "support/Harness.h"

namespace support {

/// The real wrapper on the harness, with its debug log on unless the options set "dbg". An app that is not
/// baked has the probe as its "game", no launcher until the test packages one, and no splash unless "spl" is
/// set.
///
/// Script the device, serve addresses and package files first; then start it.
class WrapperHarness : public Harness {
public:
    using Settings = std::map<std::string, std::string>;

    explicit WrapperHarness(HarnessOptions options);
    explicit WrapperHarness(Settings settings = {})
        : WrapperHarness(HarnessOptions{.settings = std::move(settings)}) {}
    WrapperHarness(std::initializer_list<Settings::value_type> settings)
        : WrapperHarness(Settings(settings)) {}

    // Each goes on from wherever start-up stands.
    /// The first two stages; no time passes.
    void launch();
    /// All three stages.
    void startUp();
    /// Until the probe runs, in a single-game build.
    void startGame();
    /// Until the launcher shows, in a multi-game build.
    void startLauncher();

    /// Packages a launcher whose movie has these children.
    void packageLauncher(const std::string& children);
    /// The first node of that name on the stage; throws when there is none.
    platform::Node& node(std::string_view name) const;

    qfgamewrapper::AppController& controller() const;
    qfgamewrapper::GameWrapper& host() const { return controller().gameWrapper; }

    /// The messages sent to the game since the last call, those that its API drops included.
    std::vector<std::string> takeMessages();

    /// Fails the test unless lines of the debug log begin with these texts, in this order; others may stand
    /// between them.
    void expectLoggedInOrder(const std::vector<std::string>& beginnings) const;

    ProbeGame probe;
    /// The wrapper's lines in the device's log, oldest first. Tests may clear it.
    std::vector<std::string> debugLog;

private:
    bool launched = false;
    platform::Owner recorder;
};

} // namespace support
