/*
 * Checks what ends up on screen for shared pictures, particle effects, adverts and screen
 * transitions. Most tests read single pixels: atlas() paints each pixel with its own position and
 * ComesFrom turns the colour back into that position, so scaling, cropping and movement can be
 * measured. The rest count particles, requests, events or tasks left running. Adverts are served
 * as small modules, and their digest must agree with the bytes served.
 */
#include "ModuleTest.h"

#include "framework/TransitionManager.h"
#include "framework/externalAPIs/ExternalQRVAdsAPI.h"
#include "framework/externalAPIs/QRVAdModule.h"
#include "framework/menu/AdvertSlotItem.h"
#include "framework/menu/FlintEffectItem.h"
#include "framework/menu/MenuScreenManager.h"
#include "framework/transitions/pageTurn/PageTurnTransition.h"
#include "platform/base/Digest.h"
#include "platform/base/Numbers.h"

#include <fmt/core.h>

namespace framework {
namespace {

/// A picture whose red and green tell where each pixel came from, in units of four pixels.
Ref<Picture> atlas(int width, int height, unsigned blueLevel = 0) {
    // The pixel at 100, 60 gets red 25 and green 15. A channel holds at most 255, so a picture may
    // not be wider or taller than 1024.
    auto picture = make<Picture>(width, height);
    auto pixel = picture->editPixels().begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            *pixel++ = opaque(x / 4 << 16 | y / 4 << 8 | blueLevel);
    }
    return picture;
}

// Turns red and green back into a position by multiplying by four. The 12 pixels of tolerance
// cover that rounding and the blur of scaling.
MATCHER_P2(ComesFrom, x, y, "") {
    const Point origin =
        Point{double(channelOf(arg, Channel::Red)), double(channelOf(arg, Channel::Green))} * 4;
    *result_listener << "which comes from " << origin.x << ", " << origin.y;
    return (origin - Point{double(x), double(y)}).length() < 12;
}

struct Menus : testing::Test {
    Harness harness{{.services = {{"cpmStarBaseURL", "http://ads.example/"}}}};
    Ref<MenuScreenManager> menus = harness.stage().add<MenuScreenManager>();

    void show(const std::string& items) {
        // The items go into a single menu called "root". The document has to be set before the
        // menu is rendered, and rendering it again replaces what was shown before.
        menus->setXML(XmlElement::parse("<qfGame><menu id='root'>" + items + "</menu></qfGame>", "menus"));
        menus->renderMenu("root");
    }
};

// Each case checks the two opposite corners of a 300 by 300 frame, which is enough to tell which
// part of the picture fills it.
TEST_F(Menus, ASharedPictureIsFramedByStyleAndProportions) {
    AssetLibrary::registerBitmap("4:3", atlas(800, 600));
    AssetLibrary::registerBitmap("wide", atlas(1000, 600));
    AssetLibrary::registerBitmap("tall", atlas(600, 1000));
    const auto frame = [&](const char* source, const Value& style) {
        GameState::set("sharedPictureCropStyle", style);
        show(fmt::format("<item type='sharedPicture' source='{}' width='300' height='300'/>", source));
    };
    const struct {
        const char* source;
        int style;
        Rect part;
    } cases[] = {
        {"4:3", 0, {0, 0, 800, 600}},    {"4:3", 1, {80, 60, 640, 480}},  {"4:3", 2, {80, 0, 640, 480}},
        {"4:3", 3, {80, 120, 640, 480}}, {"4:3", 4, {0, 60, 640, 480}},   {"4:3", 5, {160, 60, 640, 480}},
        {"wide", 2, {0, 0, 1000, 600}},  {"wide", 3, {0, 0, 600, 600}},   {"wide", 4, {200, 0, 600, 600}},
        {"wide", 5, {400, 0, 600, 600}}, {"tall", 5, {0, 400, 600, 600}},
    };
    for (const auto& [source, style, part] : cases) {
        frame(source, std::to_string(style));
        EXPECT_THAT(harness.pixel({0, 0}), ComesFrom(part.x, part.y)) << source << style;
        EXPECT_THAT(harness.pixel({299, 299}), ComesFrom(part.right(), part.bottom())) << source << style;
    }

    harness.stage().setBackgroundColor(blue);
    // Here the whole picture is kept: 1000 by 600 shrinks to 300 by 180, which leaves 60 rows
    // above it, and row 50 lies in that bar. Style 0 paints it white and 1 black. Other values,
    // fractions and null among them, leave it open to the blue stage.
    const std::pair<Value, Rgb> bars[] = {{0, white}, {1, black}, {6, blue}, {1.5, blue}, {nullptr, blue}};
    for (const auto& [style, color] : bars) {
        frame("wide", style);
        EXPECT_EQ(harness.pixel({150, 50}), color) << style.toText();
    }
}

// The inner blocks drop their references before the next effect replaces the screen.
TEST_F(Menus, EffectsRunAtTheirRatesAndEndWithTheirScreen) {
    const auto effect = [&](const std::string& name) {
        show("<item type='flintEffect' effectName='" + name + "'/>");
        return findAll<FlintEffectItem>(*menus).at(0);
    };
    {
        const auto snow = effect("snow");
        const auto heights = [](const Particle& flake) { return flake.position.y; };
        // Flakes are already low on the screen right after the menu is shown, so the effect starts
        // as if it had been running for some time.
        EXPECT_GT(std::ranges::max(snow->emitter->particles(), {}, heights).position.y, 450);
        // The expected number is 1096 in integer arithmetic, and each flake has exactly one Bitmap
        // drawing it.
        EXPECT_NEAR(snow->emitter->particles().size(), 150 * 475 / 65, 40);
        EXPECT_EQ(findAll<Bitmap>(*snow).size(), snow->emitter->particles().size());
    }
    {
        const auto smoke = effect("smoke")->smoke;
        smoke->runAhead(13);
        EXPECT_NEAR(smoke->particles().size(), 115, 5);
        EXPECT_NEAR(smoke->lookOf(smoke->particles().front()).scale, 15, 1);
    }
    {
        const auto fire = effect("fire");
        fire->fire4->runAhead(4);
        // runAhead() moves the particles only, so frames must pass before the pixels can show
        // them.
        harness.advanceFrames();
        EXPECT_NEAR(fire->fire4->particles().size(), 150, 10);
        // The flame has strong green at row 290, and 35 rows higher red is more than twice the
        // green.
        EXPECT_GT(channelOf(harness.pixel({291, 290}), Channel::Green), 150u);
        EXPECT_GT(channelOf(harness.pixel({291, 255}), Channel::Red),
                  2 * channelOf(harness.pixel({291, 255}), Channel::Green));
    }
    // Effect names are case-sensitive, and an unknown one gives an empty item and no error.
    EXPECT_EQ(effect("Snow")->childCount(), 0u);
    show("");
    // No task may outlive the screen that started it.
    EXPECT_EQ(harness.taskCount(), 0u);
}

// The first slot shows its advert, the second is refused because its module names a game library,
// and the third is hidden by its variable and never sends a request.
TEST_F(Menus, VisibleAdvertSlotsLoadTheirAdvertAsData) {
    harness.serve("http://ads.example/adviewas3?pool",
                  moduleFile(R"(<module main="Advert" link="https://shop.example/">
        <movie><shape width="300" height="250" color="0x00ff00"/></movie></module>)"));
    harness.serve("http://ads.example/adviewas3?content",
                  moduleFile("<module code='mahjong' main='Preloader'/>"));
    // Must be set before the menu is shown, since a visible slot would ask for its advert.
    GameState::set("wanted", "false");
    show(
        R"(<item type="cpmstar" poolID="1234"/><item type="cpmstar2" y="300"/><item type="cpmstar" visibleVar="wanted"/>)");
    harness.advanceMs(100);
    ASSERT_EQ(harness.requests.size(), 2u);
    EXPECT_EQ(harness.requests[0].url, "http://ads.example/adviewas3?poolid=1234&subpoolid=0");
    EXPECT_EQ(harness.requests[1].url, "http://ads.example/adviewas3?contentspotid=");
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("may not name a game library")));

    EXPECT_EQ(harness.pixel({100, 100}), green);
    harness.tap({100, 100});
    EXPECT_THAT(harness.openedUrls, ElementsAre("https://shop.example/"));
    // With a blue stage behind it, a black pixel proves that the emptied slot still paints its own
    // background.
    harness.stage().setBackgroundColor(blue);
    findAll<AdvertSlotItem>(*menus).at(0)->unload();
    EXPECT_EQ(harness.pixel({100, 100}), black);
}

const Bytes& adModule() {
    // Built once, so the digest in the settings and the bytes served stay the same in each test.
    // The container's name is the advert format that the popup can show.
    static const Bytes file =
        moduleFile(R"(<module main="QRVAds" link="https://shop.example/"><movie><container name="300x250">
        <shape width="300" height="250" color="0x00ff00"/><shape name="btn_close" width="44" height="44"/>
        </container></movie></module>)");
    return file;
}

HarnessOptions withAdServer(const std::string& base, const std::string& digest) {
    return {.services = {{"qrvAdsBaseURL", base}, {"qrvAdsFolder", "ads/"}, {"qrvAdsDigest", digest}}};
}

// The connection is judged apart from the content: plain http fails even with the right digest. A
// failure is final, as enabling and showing afterwards neither change the status nor add a second
// problem.
TEST(PublisherAds, NeedASecureConnectionAndTheRightDigest) {
    const std::array<std::string, 3> cases[] = {
        {"http://qrv.example/", sha256Hex(adModule()), "not be secure"},
        {"https://qrv.example/", sha256Hex("other"), "digest"},
        {"https://qrv.example/", "", "digest"}};
    for (const auto& [base, digest, reason] : cases) {
        Harness harness(withAdServer(base, digest));
        harness.serve(base, adModule());
        const auto api = ExternalQRVAdsAPI::create(&harness.stage(), "7");
        harness.advanceMs(100);
        api->enable();
        api->showAdPopup();
        EXPECT_EQ(api->status(), "Failed");
        EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr(reason)));
    }
}

TEST(PublisherAds, ForwardWhatThePopupReports) {
    Harness harness(withAdServer("https://qrv.example/", sha256Hex(adModule())));
    harness.serve("https://qrv.example/ads/QRVAds.01", adModule());
    // Created without a parent, which is why the component first reports a width of 550 and then
    // 600 once it is on the stage.
    const auto api = ExternalQRVAdsAPI::create(nullptr, "7");
    EXPECT_EQ(ExternalQRVAdsAPI::create(&harness.stage(), "8")->status(), "Loading");
    std::vector<std::string> heard;
    // The closing callback is heard before the ad_closed event.
    api->onAdClosed = {harness.owner(), [&] { heard.emplace_back("callback"); }};
    for (const char* type :
         {"api_ready", "ad_loaded", "ad_shown", "ad_clicked", "ad_closed", "ad_loading_error"})
        api->event(type).connect(harness.owner(), [&heard, type] { heard.emplace_back(type); });
    harness.advanceMs(100);

    const auto module = findAll<QRVAdModule>(*api).at(0);
    EXPECT_EQ(module->componentWidth(), 550);
    harness.stage().addChild(api);
    EXPECT_EQ(module->componentWidth(), 600);
    // Two calls are refused: one while disabled, and one for a format the module has no container
    // for. Together they give a single ad_loading_error. Only the last call shows a popup.
    api->disable();
    api->showAdPopup();
    api->enable();
    api->showAdPopup(ExternalQRVAdsAPI::FORMAT_90x90);
    api->showAdPopup();
    // In an area of 600 by 1024 a centred 300 by 250 advert starts at 150, 387, so this point is
    // 10, 13 inside it, on the close button. The first tap still counts as a click on the advert,
    // and the same tap three seconds later closes it.
    harness.tap({160, 400});
    harness.advanceMs(3000);
    harness.tap({160, 400});
    EXPECT_THAT(heard, ElementsAre("api_ready", "ad_loading_error", "ad_loaded", "ad_shown", "ad_clicked",
                                   "callback", "ad_closed"));
}

struct ConfiguredAds : ModuleTest {
    ConfiguredAds() : ModuleTest(withAdServer("https://qrv.example/", sha256Hex(adModule()))) {}
};

// The popup covers the middle of the menu without any action from the game, and unloading the game
// must take it off the stage.
TEST_F(ConfiguredAds, PopUpOverTheGameAndLeaveTheStageWithIt) {
    harness.serve("https://qrv.example/ads/QRVAds.01", adModule());
    start(R"(<menu id="root"><item type="static" medium="rectFilled" width="600" height="1024"/></menu>)",
          R"(<qrvAds enabled="true" id="7"/>)");
    EXPECT_EQ(harness.pixel({300, 512}), green);
    EXPECT_EQ(findAll<QRVAdModule>(harness.stage()).at(0)->gameId, "7");
    host.unload();
    EXPECT_THAT(findAll<ExternalQRVAdsAPI>(harness.stage()), IsEmpty());
}

struct Transition : testing::Test {
    Harness harness{{.stageSize = {240, 240}}};
    Ref<TransitionManager> manager = harness.stage().add<TransitionManager>(0, 0, 240, 240);

    /// The new screen is the one with blue in it.
    void play(const std::string& name, double forMs) {
        // The name is read when the transition starts, so it is set first. Starting one also
        // replaces a transition that is still running.
        manager->currentTransition = name;
        manager->doTransition(atlas(240, 240), atlas(240, 240, 255));
        harness.advanceMs(forMs);
    }
    // Only the new screen has blue, so this goes from 0 for the old screen to 255 for the new one,
    // with mixtures in between.
    unsigned newnessAt(Point point) { return channelOf(harness.pixel(point), Channel::Blue); }
};

TEST_F(Transition, EachLastsItsTimeAndEndsOnTheUprightNewScreen) {
    const std::pair<const char*, double> lengths[] = {
        {"splitSlide", 500}, {"fadeToBlack", 500}, {"slideLeftSplit", 2000}, {"flipPlane", 500},
        {"pageTurn", 1700},  {"pageTurnV", 1700},  {"ripple", 2000}};
    // Half a second is the length of three of the transitions below, while the others take 1700 or
    // 2000 ms with the same setting.
    manager->transitionTime = 0.5;
    int completions = 0;
    manager->addCompleteHandler(harness.owner(), [&](const Event*) { ++completions; });
    // A handler that was added and removed at once fails the test if it is still called.
    manager->removeCompleteHandler(
        manager->addCompleteHandler(harness.owner(), [](const Event*) { FAIL(); }));
    for (const auto& [name, lengthMs] : lengths) {
        // Ten milliseconds before the end the picture must already be almost the new screen,
        // upright and in place, so that nothing jumps at the end, and completion may not have been
        // reported.
        play(name, lengthMs - 10);
        for (Point point : {Point{30, 50}, Point{200, 170}}) {
            EXPECT_THAT(harness.pixel(point), ComesFrom(point.x, point.y)) << name;
            EXPECT_GT(newnessAt(point), 245u) << name;
        }
        EXPECT_EQ(completions, 0) << name;
        harness.advanceMs(50);
        // Reads the count and resets it for the next transition.
        EXPECT_EQ(std::exchange(completions, 0), 1) << name;
        // The sum is zero only when no task is left and the manager has no children.
        EXPECT_EQ(harness.taskCount() + manager->childCount(), 0u) << name;
    }
}

// Each transition is cut short at its middle by the next one, so leftovers of the earlier one
// would spoil the pixels read here.
TEST_F(Transition, AtHalfTime) {
    play("crossFade", 500);
    EXPECT_NEAR(newnessAt({50, 50}), 128, 2);
    play("fadeToBlack", 500);
    EXPECT_EQ(harness.pixel({200, 200}), black);

    play("slideLeftSplit", 1000);
    // The old screen has parted in the middle. What is at x 10 came from 69 and what is at 230
    // from 171, so the halves moved 59 apart to either side, with black between them.
    EXPECT_THAT(harness.pixel({10, 100}), ComesFrom(69, 100));
    EXPECT_THAT(harness.pixel({230, 100}), ComesFrom(171, 100));
    // Combining the two colours bit by bit gives black only if both are black.
    EXPECT_EQ(harness.pixel({119, 100}) | harness.pixel({120, 100}), black);

    play("pageTurn", 850);
    std::string faces;
    for (const auto& strip : findAll<Page>(*manager))
        faces += strip->showsBack() ? 'b' : 'f';
    // Halfway through, the first of six strips still shows its front and the other five have
    // turned over.
    EXPECT_EQ(faces, "fbbbbb");
}

TEST(PageTurn, CurlsAndThenSettles) {
    const std::pair<double, std::array<double, 5>> cases[] = {
        {30, {30, 7.5, 9.375, 11.719, 14.648}}, {150, {157.499, -19.05, -15.824, -13.145, -10.919}}};
    for (const auto& [degrees, turns] : cases) {
        const Page::Angles angles = PageTurnTransition::stripAngles(degrees);
        for (std::size_t strip = 0; strip < turns.size(); ++strip)
            EXPECT_NEAR(-toDegrees(angles.at(strip)), turns[strip], 0.002);
    }
}

} // namespace
} // namespace framework
