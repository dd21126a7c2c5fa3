// Where the wrapper's parts meet: each relies on what has run before it.

#include "qfgamewrapper/QuickLaunchManager.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using support::WrapperHarness;

/// A build with something of everything. Its device lacks most extensions, so some steps name themselves by
/// failing.
struct FullApp : WrapperHarness {
    FullApp()
        : WrapperHarness({{"ctx", "amazon"},
                          {"var", "showAdOnMainMenu,true"},
                          {"gsa", "true"},
                          {"ovr", "promo"},
                          {"qui", "true"},
                          {"not", "news"},
                          {"eml", "name,a"},
                          {"adm", "unit"},
                          {"mco", ""},
                          {"lts", ""},
                          {"agc", ""}}) {
        // An empty entry makes this extension present without scripting an answer for it.
        scriptDevice("{\"" + std::string(QuickLaunchManager::extensionId) + "\": {}}");
        for (const char* movie : {"newsletterSignUp-l.qfm", "newsletterSignUp-p.qfm"})
            package(movie, support::moduleFile("<module/>"));
        // Runs the whole start-up inside the constructor, so a test finds a finished log and can
        // even hold the app as const. Settings, extension and movies must be in place before this
        // call.
        startGame();
        // Takes away the problems reported by the steps that fail here on purpose.
        takeProblems();
    }
};

TEST(Order, OfStartUpAndTheHandOver) {
    const FullApp app;
    // Error lines in this list mark the place of a step. Overlays, QuickLaunchManager and the
    // polling service are set up before Fully Initialized, and the gameStart advertisement comes
    // after it.
    app.expectLoggedInOrder({"Orientation:",
                             "Checking if we should create Google",
                             "immediateStartup()",
                             "Starting DSO",
                             "Amazon Context",
                             "Intersitial Ad Manager Created",
                             "Error setting up admob",
                             "Error setting up mobilecore",
                             "delayedStartup",
                             "Found var values",
                             "Local notifications",
                             "Tap to resume:",
                             "registering overlay:promo",
                             "Creating QuickLaunchManager",
                             "Single.",
                             "Game Wrapper Created.",
                             "Testing for the audio extension.",
                             "Creating Lootsie",
                             "Error creating AmazonGameCircleService",
                             "Push is not supported",
                             "Creating poll service for:news",
                             "Fully Initialized.",
                             "show advertisement:gameStart"});
}

TEST(Order, OfThoseWhoHearAGameState) {
    FullApp app;
    // The two states differ in what happens first: main_menu brings an advertisement because
    // FullApp sets showAdOnMainMenu, and level_end grants an achievement. From there on they pass
    // through the same receivers in the same order.
    const std::pair<std::string, std::string> firstEffects[] = {
        {"main_menu", "show advertisement:main_menu_auto_ad"},
        {"level_end", "achievement granted:level_end"},
    };
    for (const auto& [state, firstEffect] : firstEffects) {
        // Without this, lines from start-up or from the state before could be taken for those of
        // the current state.
        app.debugLog.clear();
        app.probe.call("reportGameState", {state});
        app.expectLoggedInOrder(
            {"Game state is:" + state, firstEffect, "RetentionManager: received game state",
             "IntersitialAdManager::receiveGameState", "Check overlay with location of:" + state,
             "QuickLaunch: received game state", "Passing the game state to GameServices",
             "End of receive game state."});
    }
}

} // namespace
} // namespace qfgamewrapper
