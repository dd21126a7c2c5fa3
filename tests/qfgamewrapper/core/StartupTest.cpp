/*
 * Tests what surrounds the start of a game: reading the app descriptor, replacing names in texts,
 * finding stored files, the start-up stages and the links of the store contexts. The static
 * helpers are called directly under a plain Harness, while the other tests give settings to
 * WrapperHarness and let it run start-up. The harness is created before the first of these calls,
 * as it supplies surroundings such as the storage folder.
 */
#include "platform/base/Error.h"
#include "platform/storage/Files.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/support/WrapperHarness.h"
#include "qfgamewrapper/ui/DebugPanel.h"

#include <gmock/gmock.h>

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace testing;
using qfgameapi::QFGameAPI;
using support::WrapperHarness;

TEST(Settings, AreReadByPlainNamesAndKeepTheirValues) {
    support::Harness app;
    // Prefixes do not count on elements or on the lang attribute, but text is left alone, so adm
    // keeps its aaa: part. ctx is given twice and the later value, ark, wins.
    ALSettings::loadXML(XmlElement::parse(R"(
        <aaa:application xmlns="urn:app" xmlns:aaa="urn:aaa">
          <aaa:id>my.app</aaa:id><versionNumber>1.2</versionNumber>
          <initialWindow><aspectRatio>portrait</aspectRatio></initialWindow>
          <description>
            <text lang="ctx">nook</text><text aaa:lang="ctx">ark</text><text xml:lang="dup"/>
            <text lang="adm">xmlns aaa:</text><text lang="adc">bare;id,1,2;id,3;bare,4</text>
          </description>
        </aaa:application>)",
                                          "descriptor"));
    EXPECT_THAT((std::vector{ALSettings::applicationId(), ALSettings::version(), ALSettings::orientation(),
                             ALSettings::renderMode()}),
                ElementsAre("my.app", "1.2", "portrait", ""));
    EXPECT_EQ(ALSettings::getSetting("ctx"), "ark");
    EXPECT_EQ(ALSettings::getSetting("dup"), "");
    EXPECT_EQ(ALSettings::getSetting("adm"), "xmlns aaa:");
    // The first entry of the name decides, and the field after the name is its value: id gives 1,
    // not 2 or 3. The first bare has no such field, so the result is nullopt although bare,4
    // follows.
    EXPECT_EQ(ALSettings::getSubSetting("adc", "id"), "1");
    EXPECT_EQ(ALSettings::getSubSetting("adc", "bare"), std::nullopt);
    EXPECT_EQ(ALSettings::getSubSetting("hyp", "id"), std::nullopt);
}

TEST(GameConfigValues, AreSeparatedByBarsOrElseBySemicolons) {
    support::Harness app;
    // Without a bar, semicolons divide the entries. b keeps 2 and loses its third field, and the
    // later c without a value undoes c,3, which replaceText shows as null.
    GameConfig::fill("a,1;b,2,dropped;c,3;c");
    // The bar makes the semicolon part of d's value. This fill adds to the first: a changes to 4
    // and b remains.
    GameConfig::fill("d,x;y|a,4");
    EXPECT_EQ(GameConfig::replaceText("{a} {b} {c} {d}"), "4 2 null x;y");
}

TEST(GameConfigValues, ReplacingEndsOnEveryText) {
    support::Harness app;
    GameConfig::fill("name,Ada|hello,Hi {name} {name}|self,<{self}>|ping,{pong}|pong,{ping}|brace,{");
    // A replacement is searched again together with the text after it: {brace}name} becomes {name}
    // and then Ada. A name met again inside its own replacement stays as it is, which ends self
    // after one round and ping after passing through pong.
    const std::pair<const char*, const char*> cases[] = {
        {"{hello}, {hello}", "Hi Ada Ada, Hi Ada Ada"},
        {"} {name} {", "} Ada {"},
        {"{self}{self}{name}", "<{self}><{self}>Ada"},
        {"{ping}", "{ping}"},
        {"{brace}name}", "Ada"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameConfig::replaceText(text), expected);

    // Each name stands for the next one twice, so replacing 60 levels in full would produce 2 to
    // the power of 60 pieces. The work has to stop early, leaving the second {1} of the first
    // replacement untouched.
    for (int depth = 0; depth < 60; ++depth)
        GameConfig::set(std::to_string(depth), replaceAll("{n}{n}", "n", std::to_string(depth + 1)));
    EXPECT_THAT(GameConfig::replaceText("{0}"), EndsWith("{1}"));
}

TEST(StoredFiles, StandInForPackagedOnesAndStayInTheirFolder) {
    const support::TemporaryFolder folder;
    support::Harness app({.storageFolder = folder / "50% #1"});
    EXPECT_EQ(FileStorage::getFilePath("a/b/c"), "a/b/c");
    FileStorage::storeFile("a/b/c", "new");
    // The first slash of the name becomes an underscore and the second remains a folder.
    EXPECT_EQ(readFile(FileStorage::getStorageDirectory() + "/a_b/c"), "new");
    Bytes loaded;
    load(app.owner(), FileStorage::getFilePath("a/b/c"), [&](const Response& file) { loaded = file.body; });
    app.advanceFrames(2);
    EXPECT_EQ(loaded, "new");

    // The first name below leads here, since a_b/../../secret climbs one level out of the folder
    // of stored files. The file exists so that an unchecked lookup would find it.
    writeFile(app.storageFolder() + "/secret", "kept");
    for (const std::string& name :
         {std::string("a/b/../../secret"), std::string(".."), std::string("a\0b", 3), std::string()}) {
        EXPECT_THROW(FileStorage::storeFile(name, "lost"), FileError) << name;
        EXPECT_EQ(FileStorage::getFilePath(name), name);
    }
}

TEST(Startup, ShowsLoadingForASecondAndThenStartsTheGame) {
    WrapperHarness app(
        {.settings = {{"ctx", "ark"}, {"dev", "acme"}, {"qua", "high"}}, .stageSize = {1024, 600}});
    app.launch();
    app.advanceMs(990);
    EXPECT_THAT(app.texts(), ElementsAre("Loading..."));
    EXPECT_EQ(QFGameWrapper::ORIENTATION(), "landscape");
    // Start-up has fixed the orientation by now but has not created the controller, so code
    // running this early cannot rely on one.
    EXPECT_EQ(QFGameWrapper::appController(), nullptr);

    app.advanceMs(100);
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_TRUE(app.probe.isRunning());
    EXPECT_EQ(QFGameWrapper::ctx().developer, "acme");
    EXPECT_EQ(app.stage().quality(), StageQuality::High);
    EXPECT_EQ(Application::current().idleMode(), IdleMode::KeepAwake);
}

TEST(Startup, WithoutTheDebugSettingOnlyTheStagesAreLogged) {
    WrapperHarness app({{"dbg", ""}});
    app.startGame();
    // The match is exact, so a further line logged without regard to dbg would fail here. The id
    // reads unknown because no device answer was scripted.
    EXPECT_THAT(app.debugLog,
                ElementsAre("immediateStartup()", "tavi:unknown", "delayedStartup", "Fully Initialized."));
}

TEST(Startup, TheDebugPanelShrinksWithEachTapAndReturnsWithTheNextLine) {
    WrapperHarness app({{"dbg", "true"}});
    app.startGame();
    TextField& panel = *support::findAll<DebugPanel>(app.stage()).at(0);
    textDebug(std::string(600, 'x'));
    const std::string before = panel.text();
    app.tap(panel);
    EXPECT_EQ(panel.text(), before.substr(500));
    // With the first tap this makes size / 500 + 1 taps of 500 characters, enough to empty the
    // panel: 1200 characters take 1 + 2 = 3.
    for (std::size_t tap = 0; tap < before.size() / 500; ++tap)
        app.tap(panel);
    EXPECT_FALSE(panel.visible());
    textDebug("again");
    EXPECT_THAT(app.texts(), ElementsAre("again\n"));
}

TEST(Startup, ABadChannelFailsAloneAndTesselOnGooglePlayTakesThemAll) {
    const auto pollsWith = [](WrapperHarness::Settings settings) {
        settings["not"] = "news;bad-name;offers";
        WrapperHarness app(settings);
        app.scriptDevice(R"({"com.quillfen.qfnotifyservice": {}})");
        app.startGame();
        return app.callsTo("com.quillfen.qfnotifyservice");
    };
    // bad-name fails by itself, and the channels on either side of it are still polled. The calls
    // carry the ctx setting appebee, not its platform name googleplay. With the googleplay setting
    // and qrv, the extension is not called at all.
    EXPECT_THAT(
        pollsWith({{"ctx", "appebee"}, {"qrv", ""}}),
        ElementsAre("initExtension()", "checkPollService(news,appebee)", "checkPollService(offers,appebee)"));
    EXPECT_THAT(pollsWith({{"ctx", "googleplay"}, {"qrv", ""}}), IsEmpty());
}

TEST(Startup, OnlyTheNamedDesktopContextSizesTheWindow) {
    // wid is set in both cases but takes effect for desktop alone. A context name that is not
    // known still counts as testing.
    for (const auto& [context, width] : {std::pair{"desktop", 300}, {"other", 600}}) {
        WrapperHarness app({{"ctx", context}, {"wid", "300"}});
        app.startUp();
        EXPECT_EQ(app.stage().windowSize(), (Size{double(width), 1024}));
        EXPECT_TRUE(QFGameWrapper::ctx().testing);
    }
}

TEST(StoreContexts, EachStoreHasItsPlatformAndItsWayToAnUnlistedApp) {
    struct Case {
        const char* setting;
        const char* platform;
        std::string link;
    };
    const Case cases[] = {
        {"nook", "nook"},
        {"nookhub", "nook"},
        {"appworld", "appworld"},
        {"nabi", "nabi"},
        {"tstore", "tstore"},
        {"ark", "ark"},
        {"mobiroo", "ark"},
        {"mobil8", "mobile8"},
        {"snappcloud", "snappcloud"},
        {"ios", "ios"},
        {"amazon", "amazon", "https://a.example/gp/mas/dl/android?p="},
        {"desktop", "desktop", "https://a.example/gp/mas/dl/android?p="},
        {"googleplay", "googleplay", "https://g.example/store/apps/details?id="},
        {"appebee", "googleplay", "https://g.example/store/apps/details?id="},
        {"opera", "opera", "https://o.example/en_ua/?package="},
        {"synapsy", "synapsy", "https://s.example/qrvmobile/apk/"},
        {"meep", "meep", "meepstore://details?id="},
        {"samsung", "samsung", "samsungapps://ProductDetail/"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.setting);
        WrapperHarness app({.settings = {{"ctx", each.setting}},
                            .services = {{"amazonStoreURL", "https://a.example"},
                                         {"googlePlayStoreURL", "https://g.example"},
                                         {"operaStoreURL", "https://o.example"},
                                         {"synapsyStoreURL", "https://s.example"}}});
        app.startGame();
        app.probe.run([&] {
            EXPECT_EQ(QFGameAPI::platform(), each.platform);
            QFGameAPI::openAppPurchasePage("com.x");
        });
        // The id com.x gains the prefix air., and the app's own id follows as the referrer, with
        // the equals sign encoded as %3D.
        const std::string ending = "air.com.x&referrer=utm_source%3D" + ALSettings::applicationId();
        EXPECT_EQ(join(app.openedUrls, " "), each.link.empty() ? "" : each.link + ending);
        // Of the contexts without a link, these two show more games instead. mobiroo shares its
        // platform with ark but does not, so the setting decides here and not the platform.
        EXPECT_EQ(app.controller().showingMoreGames,
                  each.setting == std::string("ark") || each.setting == std::string("mobil8"));
    }
}

TEST(StoreContexts, TheFirstListedPageOfThePlatformWins) {
    WrapperHarness app({{"ctx", "appebee"}});
    // appebee has the platform googleplay, so the amazon section is passed over. Of the two links
    // called book the first is taken, its inner address kept whole and the referrer added at the
    // end.
    app.package("directLinks.xml", R"(<directLinks>
        <amazon><link name="book" uri="https://wrong.example"/></amazon>
        <googleplay><link name="book" uri="market://a?next=https://b"/><link name="book" uri="market://c"/></googleplay>
        </directLinks>)");
    app.startGame();
    app.host().onOpenAppPurchasePage("book");
    EXPECT_THAT(app.openedUrls, ElementsAre("market://a?next=https://b" + AppContext::referrer()));
}

TEST(StoreContexts, AMalformedListOfLinksIsNamedAndStopsNothing) {
    WrapperHarness app;
    app.package("directLinks.xml", "<directLinks><desktop>");
    app.startGame();
    EXPECT_THAT(app.debugLog, Contains("Could not parse direct link xml data."));
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("directLinks.xml")));
}

TEST(StoreContexts, EachStoreTakesOnlyItsOwnProtocol) {
    const char* cases[][3] = {{"nook", "com.quillfen.nookstore", "showShopPage(1)"},
                              {"nabi", "com.tolvex.wrappertools", "launchNabiStore(2)"},
                              {"snappcloud", "com.quillfen.android", "launchViewIntent(appplace://3)"}};
    for (const auto& [context, extension, call] : cases) {
        WrapperHarness app({{"ctx", context}});
        app.scriptDevice(replaceAll(R"({"id": {}})", "id", extension));
        app.startUp();
        // Of the four links, the one with the context's own protocol reaches the extension and two
        // are opened as addresses. nook and nabi pass on just the number, snappcloud the whole
        // link.
        for (const char* link : {"nookdetails://1", "nabidetails://2", "appplace://3", "no.protocol"})
            QFGameWrapper::ctx().openLink(link);
        EXPECT_THAT(app.callsTo(extension), Contains(call));
        EXPECT_THAT(app.openedUrls, SizeIs(2)) << context;
    }
}

} // namespace
} // namespace qfgamewrapper
