/*
 * Checks what the framework can do without a loaded module: typed variables, action strings, text
 * substitution, arithmetic, saving, the asset library, downloads and the text popup. The tests
 * mostly act through ActionManager::doAction and read the outcome back through GameState, whose
 * static state is set up anew before each test. Inside one test the cases share that state, so
 * their order matters. Replies from the network are arranged with serve() before the call under
 * test, and pending work is then driven by advancing the harness.
 */
#include "ModuleTest.h"

#include "framework/SceneTextEffect.h"
#include "framework/core/Hosts.h"
#include "framework/core/Utility.h"
#include "gamedataapi/GameDataAPI.h"
#include "platform/base/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Schedule.h"
#include "platform/storage/Storage.h"

#include <cmath>
#include <set>

namespace framework {
namespace {

/// The parts that need no module around them.
struct Core : testing::Test {
    // The harness is a member with an initializer, so it already exists when this body sets up the
    // variables.
    Core() { GameState::init(); }

    Harness harness{{.services = {{"gameDataBaseURL", "https://data.example/"}}}};
};

// A write takes the kind the variable already has. Numbers are trimmed and parsed, an integer
// drops its fraction and wraps at 32 bits (4294967298.9 becomes 4294967298, which is 2 to the
// power 32 plus 2, so 2), and a boolean is true for non-empty text, even "false". An undeclared
// name keeps the text as written.
TEST_F(Core, WritesConvertToTheDeclaredType) {
    // The rows run in this order on one state: the second toggle of "fresh" undoes the first, and
    // "free" still exists when the last row overwrites it. Toggling musicOn or showHelp yields
    // text, while an undeclared name gets a real boolean.
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"setVar,score, 12 ", "score", 12},
        {"setVar,score,abc", "score", notANumber},
        {"setVar,score,", "score", 0},
        {"setVar,timeAllowed,4294967298.9", "timeAllowed", 2},
        {"setVar,gameRunning,false", "gameRunning", true},
        {"setVar,gameRunning,", "gameRunning", false},
        {"setVar,free,12", "free", "12"},
        {"toggleVar,musicOn", "musicOn", "false"},
        {"toggleVar,showHelp", "showHelp", "true"},
        {"toggleVar,fontScale", "fontScale", 0},
        {"toggleVar,fresh", "fresh", true},
        {"toggleVar,fresh", "fresh", false},
        {"setVar,free,1.0;toggleVar,free", "free", false},
    };
    for (const auto& [action, variable, expected] : cases) {
        ActionManager::doAction(action);
        EXPECT_TRUE(GameState::get(variable) == expected) << action << " gave " << GameState::text(variable);
    }
    GameState::vars().score = 0.4;
    EXPECT_EQ(GameState::text("score"), "0.4");
}

// The kind of the stored value decides the comparison. The number 3 equals "3.0", but the text "3"
// does not. The boolean is compared as a number, so "1" matches and "true", which is no number,
// doesn't. NaN never equals anything, not even the text "NaN".
TEST_F(Core, ComparisonsDependOnTheKind) {
    GameState::set("flag", true);
    GameState::set("three", "3");
    GameState::vars().score = 3;
    EXPECT_TRUE(GameState::equals("score", "3.0"));
    EXPECT_FALSE(GameState::equals("three", "3.0"));
    EXPECT_TRUE(GameState::equals("currentLevel", ""));
    EXPECT_TRUE(GameState::equals("flag", "1"));
    EXPECT_FALSE(GameState::equals("flag", "true"));
    EXPECT_FALSE(GameState::equals("currentMode", ""));
    EXPECT_FALSE(GameState::equals("savedLevel", "NaN"));
}

// Replacement is repeated on its own output, so {indirect} first becomes <{a}> and then <A>. A
// name reaches from an opening brace to the next closing one: in {x{a}} the name is "x{a", which
// is unset, giving "null" and leaving the last brace over.
TEST_F(Core, SubstitutionRepeatsAndAlwaysEnds) {
    GameState::set("a", "A");
    GameState::set("indirect", "<{a}>");
    GameState::set("self", "{self}");
    // Each replacement doubles this text, so without a bound it would grow for ever.
    GameState::set("growing", "{growing}{growing}");
    const std::pair<const char*, const char*> cases[] = {{"{a}{a}-{indirect}", "AA-<A>"},
                                                         {"{unset} {savedLevel} {}", "null NaN null"},
                                                         {"{x{a}}", "null}"},
                                                         {"open { only", "open { only"},
                                                         {"} {a} {", "} A {"},
                                                         {"{self}", "{self}"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utility::replaceText(text), expected);
    // Only the presence of a leftover placeholder is checked, so the number of rounds can change
    // without breaking the test.
    EXPECT_THAT(Utility::replaceText("{growing}"), HasSubstr("{growing}"));
}

// Addition and subtraction bind tighter than multiplication and division, and equal operators
// group from the right. So 1+2*3 is (1+2)*3 = 9, 10-2-3 is 10-(2-3) = 11, 8/4/2 is 8/(4/2) = 4,
// and 600/2-100 is 600/(2-100).
TEST_F(Core, ArithmeticKeepsItsOwnPrecedence) {
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 9}, {"2*3+1", 8}, {"8/4/2", 4}, {"10-2-3", 11}, {"600/2-100", 600 / -98.0},
        {"-5", -5},   {"3*-2", -6}, {"", 0},      {" 7 ", 7},     {"{hintPower}/4", 250}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utility::calculateValue(text), expected) << text;
    // Exponents are not understood: the result is NaN and not 0.001.
    EXPECT_TRUE(std::isnan(Utility::calculateValue("1e-3")));
}

// The shuffle moves each element away from its place in one single cycle. Of the six orders of
// three elements only two do that, 2 3 1 and 3 1 2. Fifty rounds make it practically certain that
// both turn up.
TEST_F(Core, ShuffleGivesEveryCycleAndNothingElse) {
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 50; ++round) {
        std::vector list{1, 2, 3};
        Utility::shuffleKnuth(list);
        seen.insert(list);
    }
    // The set is sorted, which fixes the order of the two expected lists.
    EXPECT_THAT(seen, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
    // An empty list must pass through without an access out of range.
    std::vector<int> empty;
    Utility::shuffleKnuth(empty);
}

// Splitting happens in two stages around the substitution. The value "a;b,c" is inserted after the
// split at semicolons, so its semicolon stays text, but its comma still separates arguments: "a;b"
// and "c".
TEST_F(Core, ActionsSplitAtSemicolonsBeforeSubstitutionAndAtCommasAfter) {
    std::vector<std::string> heard;
    ActionManager::registerAction(harness.owner(), "say", {},
                                  [&](const auto& arguments) { heard.push_back(join(arguments, "|")); });
    GameState::set("mixed", "a;b,c");
    // Empty pieces and names without a handler are passed over. {late} is replaced only when its
    // own action comes up, so it sees the value set just before. Spaces and trailing empty
    // arguments are kept, which gives " 1", "" and "".
    ActionManager::doAction(";say,{mixed};;unknown;setVar,late,1;say, {late},,");
    EXPECT_THAT(heard, ElementsAre("a;b|c", " 1||"));

    // The DEFAULT handler receives an action that no other handler took, as one unsplit string
    // with the variables already replaced.
    ActionManager::registerAction(harness.owner(), ActionManager::DEFAULT,
                                  [&](const std::string& whole) { heard = {whole}; });
    ActionManager::doAction("unknown,{late}");
    EXPECT_THAT(heard, ElementsAre("unknown,1"));
}

// The three runs give "abc", then "c", then nothing. Handler a goes through its handle, b because
// its Owner is destroyed, and c through clear().
TEST_F(Core, HandlersRunInOrderUntilUnregisteredOrOrphaned) {
    std::string order;
    auto brief = std::make_unique<Owner>();
    const Handle first = ActionManager::registerAction(harness.owner(), "go", [&] { order += 'a'; });
    ActionManager::registerAction(*brief, "go", [&] { order += 'b'; });
    ActionManager::registerAction(harness.owner(), "go", [&] { order += 'c'; });
    ActionManager::doAction("go");
    ActionManager::unregister(first);
    brief.reset();
    ActionManager::doAction("go");
    ActionManager::clear();
    ActionManager::doAction("go");
    EXPECT_EQ(order, "abcc");
}

// setVar needs exactly two arguments and toggleVar needs one. An error abandons the rest of the
// string, which is why "reached" stays unset. The handler that calls itself must end in an Error
// before the stack runs out.
TEST_F(Core, AWrongArgumentCountOrAnEndlessChainEndsTheString) {
    ActionManager::registerAction(harness.owner(), "again", [] { ActionManager::doAction("again"); });
    for (const std::string faulty : {"setVar,a", "setVar,a,b,c", "toggleVar", "again"})
        EXPECT_THROW(ActionManager::doAction(faulty + ";setVar,reached,1"), Error) << faulty;
    EXPECT_FALSE(GameState::hasValue("reached"));
    // A string that failed leaves nothing behind, such as a nesting count, that would stop the
    // next one.
    EXPECT_NO_THROW(ActionManager::doAction("setVar,reached,1"));
}

// The store is "saveState" plus the first word of the game's name. With totalScenes at 2 only
// scenes 0 and 1 are written, so scene2score is left out.
TEST_F(Core, TheSaveIsNamedByTheFirstWordAndKeepsKinds) {
    Variables& vars = GameState::vars();
    vars.gameName = "wyrm hollow";
    vars.currentLevel = 4;
    vars.totalScenes = 2;
    ActionManager::doAction("toggleVar,casualMode;setVar,scene1score,70;setVar,scene2score,9");
    GameState::saveProgress();
    const ValueMap& saved = Storage::current().store("saveStatewyrm").data;
    EXPECT_TRUE(saved.get("savedLevel") == Value(4));
    EXPECT_TRUE(saved.get("casualMode") == Value("true"));
    EXPECT_FALSE(saved.has("scene2score"));

    // Values are changed after saving, so that loading has something to restore. currentMode is
    // not part of the save and stays "kept", while scene2score was 9 and comes back as 0.
    ActionManager::doAction("setVar,savedLevel,0;toggleVar,casualMode;setVar,currentMode,kept");
    GameState::loadPreviousGame();
    EXPECT_EQ(Utility::replaceText(
                  "{savedLevel} {savedHints} {casualMode} {currentMode} {scene1score} {scene2score}"),
              "4 NaN true kept 70 0");
}

// Bitmaps, strings, sounds and clips share one set of names, which are case-sensitive. The string
// "a" is therefore refused once the picture holds the name, but the null before it did not claim
// it.
TEST_F(Core, TheFirstAssetOfANameWinsAndNullTakesNone) {
    const auto first = make<Picture>(1, 1);
    AssetLibrary::registerBitmap("a", nullptr);
    AssetLibrary::registerBitmap("a", first);
    AssetLibrary::registerBitmap("a", make<Picture>(2, 2));
    AssetLibrary::registerString("a", "late");
    EXPECT_EQ(AssetLibrary::getBitmap("a"), first);
    EXPECT_FALSE(AssetLibrary::getString("a") || AssetLibrary::getSoundAsset("a") ||
                 AssetLibrary::getClip("A"));

    // A Bitmap registered under a name is unwrapped again, giving the very same picture and not a
    // copy.
    AssetLibrary::replace("wrapped", make<Bitmap>(first));
    EXPECT_EQ(AssetLibrary::getBitmap("wrapped"), first);

    // Pictures in an archive are registered under their path inside it. The text file is not, so
    // its name can still be taken.
    AssetLibrary::registerZip(Archive(zipFile({{"in/p.png", pngFile(3, 3)}, {"t.txt", "text"}}), "z.zip"));
    AssetLibrary::registerString("t.txt", "still free");
    EXPECT_EQ(AssetLibrary::getBitmap("in/p.png")->width(), 3);
    EXPECT_EQ(AssetLibrary::getString("t.txt"), "still free");
}

TEST_F(Core, DownloadsRunOneByOneAndOutliveAFailure) {
    harness.serve("https://cdn.example/a.png", pngFile(2, 2));
    // serve() matches the beginning of an address, and the sound is requested with a query added
    // that starts with "0.".
    harness.serve("https://cdn.example/c.mp3?0.", soundFile(100));
    harness.serve("https://cdn.example/d.qfm", moduleFile(R"(<module main="Preloader" code="nowhere"/>)"));
    AssetLibrary::downloadImage("a", "https://cdn.example/a.png");
    AssetLibrary::downloadImage("b", "https://cdn.example/b.png");
    AssetLibrary::downloadSound("c", "https://cdn.example/c.mp3");
    AssetLibrary::downloadModule("d", "https://cdn.example/d.qfm");
    // One of four downloads is finished, hence 0.25. The second request is already out, while the
    // last two still wait in the queue.
    ASSERT_TRUE(harness.runUntil([] { return AssetLibrary::getBitmap("a") != nullptr; }));
    EXPECT_EQ(GameState::text("externalAssetDownloadPercent"), "0.25");
    EXPECT_EQ(harness.requests.size(), 2u);

    ASSERT_TRUE(harness.runUntil([] { return !GameState::isOn("downloadingAssets"); }));
    EXPECT_EQ(GameState::text("externalAssetDownloadPercent"), "1");
    // The failed picture counts towards the finished share and costs only one problem. The module
    // becomes a clip although the code it names doesn't exist.
    EXPECT_TRUE(!AssetLibrary::getBitmap("b") && AssetLibrary::getSoundAsset("c") &&
                AssetLibrary::getClip("d"));
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("b.png")));
}

// The port and path are dropped and at most two labels kept. A file path has no host at all, which
// differs from an empty one.
TEST_F(Core, HostsAreTheLastTwoLabelsOfAWebAddress) {
    EXPECT_EQ(calculateHost("https://a.b.games.example:8080/x/game.qfm"), "games.example");
    EXPECT_EQ(calculateHost("http://localhost/game.qfm"), "localhost");
    EXPECT_EQ(calculateHost("/opt/some.app/game.qfm"), std::nullopt);
}

// The callback hears the server's own error or a fixed message when the request fails, and isn't
// called when the reply cannot be parsed.
TEST_F(Core, SubscribingGivesTheReplyOrAnErrorAndNothingForGarbage) {
    std::vector<std::string> heard;
    const auto subscribe = [&] {
        gamedataapi::GameDataAPI::subscribe("g", "a+b&c@d.example", "", "nook",
                                            {harness.owner(), [&](const Value& reply) {
                                                 heard.push_back(reply["error"].toText());
                                                 // Thrown on both calls to show the difference: it
                                                 // disappears after a reply but is recorded as a
                                                 // problem after a failed request.
                                                 throw Error("swallowed only for a reply");
                                             }});
        harness.advanceMs(100);
    };
    harness.serve("https://data.example/", R"({"error":"taken"})");
    subscribe();
    harness.serve("https://data.example/", "<html>");
    subscribe();
    EXPECT_THAT(harness.takeProblems(), IsEmpty());
    harness.serve("https://data.example/", "", 500);
    subscribe();
    EXPECT_THAT(heard, ElementsAre("taken", "Failed to make request"));
    EXPECT_EQ(harness.requests.at(0).url,
              "https://data.example/api/subscribe?game_id=g&email=a%2Bb%26c%40d.example&context=nook");
    EXPECT_EQ(harness.takeProblems().size(), 1u);
}

struct PopUp : Core {
    Ref<SceneTextEffect> run(const std::string& text, int effects, Rgb color = red) {
        auto effect = harness.stage().add<SceneTextEffect>(text, effects, 100, 200, 50, 50, Filters(),
                                                           TextFormat{.size = 60, .color = color});
        // Connected before run(), so that no completion can be missed. The times are those of the
        // harness clock.
        effect->onComplete.connect(harness.owner(), [this] { completedAt.push_back(nowMs()); });
        effect->run();
        return effect;
    }

    std::vector<double> completedAt;
};

// Four popups start at time 0 and two completions are expected, near 2500 and 3000 ms.
TEST_F(PopUp, CompletesWhenItsLastEffectEnds) {
    using Effect = SceneTextEffect;
    const auto all =
        run("a", Effect::FADE | Effect::FLOAT | Effect::SLIDERIGHT | Effect::ZOOMIN | Effect::ZOOMOUT);
    const auto still = run("b", 0);
    run("", Effect::FADE);
    GameState::vars().simpleTextOverlays = "true";
    const auto simple = run("c", Effect::FADE | Effect::FLOAT);
    harness.advanceMs(950);
    EXPECT_EQ(all->alpha(), 1);
    harness.advanceMs(3000);

    EXPECT_THAT(completedAt, ElementsAre(testing::DoubleNear(2500, 40), testing::DoubleNear(3000, 40)));
    // Sliding moved the popup 100 to the right and floating 20 up from its start at 100, 200. With
    // simple overlays the float is dropped, so that popup keeps its y.
    EXPECT_EQ(all->position(), (Point{200, 180}));
    EXPECT_EQ(all->scaleX(), 0.5);
    EXPECT_EQ(simple->y(), 200);
    EXPECT_FALSE(all->parent() || simple->parent());
    // A popup without effects stays on the stage after its time, so it must let touches through to
    // what lies beneath.
    EXPECT_TRUE(isShowing(*still));
    EXPECT_EQ(harness.targetAt(still->globalBounds().center()), &harness.stage());
}

// Running it again brings back full opacity after a partial fade.
TEST_F(PopUp, RestartsReusesItsDrawingAndCanBeDisposed) {
    const auto first = run("█", SceneTextEffect::FADE);
    harness.advanceMs(2000);
    first->run();
    EXPECT_EQ(first->alpha(), 1);
    first->dispose();
    EXPECT_FALSE(first->parent());

    // The same text in another colour shows the drawing made before, so the pixel is still red.
    // The block character fills its cell, which makes the centre a reliable place to look.
    const auto second = run("█", 0, blue);
    EXPECT_EQ(harness.pixel(second->globalBounds().center()), red);
    harness.advanceMs(3000);
    EXPECT_THAT(completedAt, ElementsAre(testing::DoubleNear(4500, 40)));
}

} // namespace
} // namespace framework
