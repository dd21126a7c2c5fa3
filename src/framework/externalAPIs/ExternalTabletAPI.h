#pragma once

#include "framework/externalAPIs/ExternalAPIBase.h"
#include "platform/display/Node.h"
#include "platform/events/Timer.h"

namespace framework {

/// The adapter to the wrapper: it turns the wrapper's events into actions and variables, and commands into
/// calls of `QFGameAPI`.
class ExternalTabletAPI final : public ExternalAPIBase {
public:
    /// Creates the module's `QFGameAPI` and declares the game's side ready. `root` is the module's.
    explicit ExternalTabletAPI(platform::Node& root);

    /// A command that it does not know does nothing.
    void doAction(const ExternalCommand& command) override;
    /// The wrapper prefers an updated copy of a file.
    std::optional<std::string> resolveUpdatePath(const std::string& path) override;

    static void submitScore(double score, const std::string& board = "na");
    static void show3rdPartyAd(const std::string& location);

private:
    void listenToWrapper();
    void onApiReady();
    bool startGameIfLoaded();

    bool apiReady = false;
    platform::Timer gameCheckTimer;
};

} // namespace framework
