/*
 * Runs a plain game module inside the whole wrapper, from the preloader's text through a pause to
 * the exit. The module's code and packages have to be in place before the app starts up. After
 * that the test follows the game by the text on the screen and the state of its sounds.
 */
#include "framework/playerUnique/GameModule.h"
#include "platform/modules/GameLibraries.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;

constexpr const char* manifest = R"(<module main="Preloader" code="plain" width="600" height="1024"/>)";

// The quit button's text holds two game variables, so the screen itself tells the state: "Guest
// false" while the game runs and "Guest true" while it is paused.
constexpr const char* config = R"(<qfGame>
  <config><gameName name="wyrm"/><skipPreloader autoSkip="apiBased"/></config>
  <menu id="preloader"><item type="static" medium="text" text="Please wait" width="300" height="40"/></menu>
  <menu id="root">
    <item type="button" name="quit" medium="text" text="{playerName} {gamePaused}" width="300" height="40"
          visibleVar="showQuitButtons" action="externalAPICall,quitGame"/>
    <enterAction action="externalAPICall,reportGameState,main_menu"/>
  </menu>
</qfGame>)";

TEST(HostedModule, StartsPausesAndQuitsInsideTheRealWrapper) {
    WrapperHarness app;
    // The name matches the manifest's `code` attribute, which is how the module finds its game.
    GameLibraries::current().add(
        "plain", [](ClassRegistry& classes) { framework::defineGameModule<Container>(classes); });
    app.package("game.qfm", moduleFile(manifest, {{"config.xml", config}, {"levels.xml", "<levels/>"}}));
    app.package("wyrm/audioEmbed.qfm",
                moduleFile(R"(<module><asset name="music" file="music.mp3"/></module>)",
                           {{"music.mp3", soundFile(500)}}));
    app.package("wyrm/menuEmbed.qfm", moduleFile("<module/>"));
    const auto shows = [&](const char* text) {
        return app.runUntil([&] { return app.findText(text) != nullptr; });
    };

    app.startUp();
    ASSERT_TRUE(shows("Please wait"));
    ASSERT_TRUE(shows("Guest false"));
    EXPECT_TRUE(app.sounds.at(0).playing);

    // The music stops while the app is inactive. After the return it plays again although the game
    // still says it is paused.
    app.deactivate();
    EXPECT_FALSE(app.sounds.at(0).playing);
    app.activate();
    app.advanceMs(500);
    EXPECT_TRUE(app.findText("Guest true"));
    // Looks at the newest sound, as the music may have been started afresh.
    EXPECT_TRUE(app.sounds.back().playing);

    app.tap(app.node("quit"));
    EXPECT_TRUE(app.runUntil([&] { return app.hasExited(); }));
}

} // namespace
