/*
 * Checks the host around a game: pausing and resuming, the back key, the testing console in its
 * own window, and the buttons. The harness moves time on only when told to, so delays can be
 * tested to within a few milliseconds. Messages from start-up are taken and dropped first, which
 * leaves exact lists of what leaving, returning or a key press sends to the game.
 */
#include "platform/display/Shape.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "qfgamewrapper/ui/ButtonLayout.h"
#include "qfgamewrapper/ui/InlineCommand.h"
#include "qfgamewrapper/ui/StageButtonAdapter.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using qfgameapi::QFGameAPI;
using support::WrapperHarness;

// The game hears of its resume between 240 and 260 ms after the return. The second set of settings
// asks for a tap, but together with noScaleForced the game still resumes by itself.
TEST(AppControl, PausesOnLeavingAndResumesShortlyAfterComingBack) {
    for (const auto& settings : {WrapperHarness::Settings{}, {{"tap", "true"}, {"stg", "noScaleForced"}}}) {
        WrapperHarness app(settings);
        app.setOrientation("default");
        app.startGame();
        app.takeMessages();
        app.deactivate();
        // A turn of the device while the app is away must be undone by the time the game resumes.
        app.setOrientation("upsideDown");
        app.activate();
        app.advanceMs(240);
        EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGamePausing"));
        app.advanceMs(20);
        EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGameResumed"));
        EXPECT_EQ(Application::current().orientation(), "default");
    }
}

// The second departure comes 100 ms after the return, before the resume is due, and has to cancel
// it. Each departure sends its own pause message, but only the final return leads to a resume.
TEST(AppControl, LeavingAgainBeforeTheResumeKeepsTheGamePaused) {
    WrapperHarness app;
    app.startGame();
    app.takeMessages();
    app.deactivate();
    app.activate();
    app.advanceMs(100);
    app.deactivate();
    app.advanceMs(1000);
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGamePausing", "qfwGamePausing"));
    app.activate();
    app.advanceMs(260);
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGameResumed"));
}

TEST(AppControl, WaitsForATapWhereTheBuildAsksForIt) {
    WrapperHarness app({{"tap", "true"}});
    app.startGame();
    app.takeMessages();
    // Leaving twice without a tap must not stack prompts. One prompt is on screen afterwards, and
    // one tap removes it and sends a single resume.
    for (int visit = 0; visit < 2; ++visit) {
        app.deactivate();
        app.activate();
        app.advanceMs(1000);
    }
    EXPECT_THAT(app.texts(), ElementsAre("Tap to resume"));
    app.tap(Point{590, 1000});
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_THAT(app.takeMessages(), ElementsAre("qfwGamePausing", "qfwGamePausing", "qfwGameResumed"));
}

// The open page comes first even if the game has said it handles the key. The space key is
// ignored. Once the game declines, the key ends the application, and the idle mode must be back to
// normal.
TEST(AppControl, TheBackKeyClosesMoreGamesThenGoesToAWillingGameThenToThePlatform) {
    WrapperHarness app;
    app.startGame();
    app.takeMessages();
    app.probe.run([] {
        QFGameAPI::setGameHandlesBackButton(true);
        QFGameAPI::showMoreGames();
    });
    app.key(keys::back);
    app.key(keys::space);
    app.key(keys::back);
    EXPECT_THAT(app.takeMessages(),
                ElementsAre("qfwMoreGamesShowing", "qfwMoreGamesDismissed", "qfUserPressedBackButton"));
    EXPECT_THAT(app.debugLog, IsSupersetOf({"Game state is:more_games", "Game state is:main_menu"}));
    EXPECT_FALSE(app.hasExited());

    app.probe.run([] { QFGameAPI::setGameHandlesBackButton(false); });
    app.key(keys::back);
    EXPECT_TRUE(app.hasExited());
    EXPECT_EQ(Application::current().idleMode(), IdleMode::Normal);
}

// The console sits in the first utility window, and its button acts as the back key.
TEST(TestingConsole, ShowsTheHostsLogAndSimulatesTheBackKey) {
    WrapperHarness app;
    app.startGame();
    Stage& window = *app.utilityStages().at(0);
    const TextField& console = *support::findAll<TextField>(window).at(0);
    EXPECT_THAT(console.text(), StartsWith("[Sandbox Start]\nLoading game:game.qfm"));

    app.host().log("bad", LogFunction::errorLevel);
    // An error line is bold. Looking at the last character tests the newest line, and the button's
    // own log line later shows that the bold format does not run on.
    EXPECT_TRUE(console.formatAt(console.text().size() - 1).bold);
    app.probe.run([] { QFGameAPI::setGameHandlesBackButton(true); });
    app.tap(*support::findAll<SimpleButton>(window).at(0));
    EXPECT_THAT(app.probe.events, Contains("qfUserPressedBackButton"));
    EXPECT_FALSE(console.formatAt(console.text().size() - 1).bold);
}

TEST(TestingConsole, KeepsOnlyItsLatestLines) {
    WrapperHarness app;
    app.startUp();
    const TextField& console = *support::findAll<TextField>(*app.utilityStages().at(0)).at(0);
    for (int line = 1; line <= 1000; ++line)
        app.host().log("line " + std::to_string(line), line == 901 ? LogFunction::errorLevel : 0);
    EXPECT_THAT(console.text(), AllOf(Not(HasSubstr("line 700")), EndsWith("line 999\nline 1000")));
    EXPECT_TRUE(console.formatAt(console.text().find("line 901")).bold);
    EXPECT_FALSE(console.formatAt(console.text().find("line 902")).bold);
}

TEST(TestingConsole, IsDoneWithoutWhereThereIsOnlyOneWindow) {
    WrapperHarness app;
    // Has to be forbidden before the start, when the console would open its window.
    app.forbidUtilityWindows();
    app.startGame();
    EXPECT_THAT(app.utilityStages(), IsEmpty());
}

// The margin of 4 applies at the edges and between buttons. The first stands at 10 + 4 and 20 + 4,
// and the second starts one width and another 4 further right, at 18 plus the width.
TEST(Buttons, StandInOneRowHoweverManyThereAre) {
    support::Harness app;
    ButtonLayout row({10, 20, 50, 100}, 4);
    for (std::size_t count = 1; count <= 2; ++count)
        EXPECT_EQ(row.addButton(make<SimpleButton>(InlineCommand::of("Command", app.owner(), [] {}))), count);
    row.attach(app.stage());
    row.layout();
    const Node& first = *app.stage().childAt(0);
    EXPECT_EQ(first.position(), (Point{14, 24}));
    EXPECT_EQ(app.stage().childAt(1)->position(), (Point{18 + first.width(), 24}));
}

// A second adapter on the same button adds no command, and disposing of it leaves the first one
// working. The stage's own listener must not hear the tap.
TEST(Buttons, KeepTheirFirstCommandAndLetNoTapThrough) {
    support::Harness app;
    std::string ran;
    const auto button = app.stage().add<Container>();
    button->add<Shape>()->fillRect({0, 0, 50, 50}, white);
    app.stage().click.connect(app.owner(), [&] { ran += "stage "; });
    StageButtonAdapter first(*button, InlineCommand::of("first", app.owner(), [&] { ran += "first "; }));
    StageButtonAdapter second(*button, InlineCommand::of("second", app.owner(), [&] { ran += "second "; }));
    second.dispose();
    app.tap(*button);
    EXPECT_EQ(ran, "first ");

    // Disposing of the adapter that holds the command takes the button off the stage and
    // disconnects its listener.
    first.dispose();
    EXPECT_FALSE(button->isOnStage());
    EXPECT_FALSE(button->click.hasListeners());
}

} // namespace
} // namespace qfgamewrapper
