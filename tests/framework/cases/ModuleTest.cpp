/*
 * Builds the small game module that tests derived from this fixture run, and gives them short ways
 * to start it. The constructor offers the module's code under the name "fixture" and writes the
 * sound, menu and scene packages. `package` then writes game.qfm, whose `code` attribute names
 * that entry, and `start` and `show` load it through the host. Actions that run in the game report
 * back by adding to `notes`.
 */
#include "ModuleTest.h"

#include "framework/playerUnique/GameData.h"
#include "framework/playerUnique/GameModule.h"
#include "platform/modules/GameLibraries.h"

#include <fmt/core.h>

namespace framework {
namespace {

// Levels 0 and 2 share the scene "0", while "lost" names a scene for which the constructor writes
// no package.
constexpr const char* levels = R"(<levels><levelOrder>
    <level id="0" name="0"/><level id="01" name="1"/><level id="2" name="0"/><level id="3" name="lost"/>
    </levelOrder></levels>)";

struct Board : GameElement {
    void receiveData(const XmlElement& item) override { ActionManager::doAction(item.attribute("run")); }
};

struct Game : Container {
    Game() {
        AssetLibrary::registerGameElement("board", make<Board>());
        GameState::vars().totalScenes = double(GameData::levels().size());
    }
};

} // namespace

ModuleTest::ModuleTest(const HarnessOptions& options) : harness(options) {
    // The callback keeps `this`, so the fixture must outlive any module that runs this code.
    GameLibraries::current().add("fixture", [this](ClassRegistry& classes) {
        defineGameModule<Game>(classes, {"own.png"});
        ActionManager::registerAction(host, "note",
                                      [this](const std::string& note) { notes.push_back(note); });
    });
    const Bytes sound = soundFile(2000);
    harness.package("wyrm/audioEmbed.qfm", packageOf({{"music", sound}, {"a.mp3", sound}, {"b.mp3", sound}}));
    // This "own.png" differs from the module's own in size as well as colour (8 by 8 blue against
    // 100 by 40 red), so a test can tell which of the two was found.
    harness.package("wyrm/menuEmbed.qfm", packageOf({{"own.png", pngFile(8, 8, opaque(blue))},
                                                     {"shared.png", pngFile(100, 40, opaque(green))}}));
    for (const std::string scene : {"0", "1"})
        harness.package("wyrm/" + scene + ".qfm", packageOf({{"scene" + scene + ".png", pngFile(4, 4)}}));
}

void ModuleTest::package(const std::string& content, const std::string& settings) {
    const std::string config = fmt::format(R"(<qfGame><config>{}<gameName name="wyrm"/>
        <gameSize nativeWidth="600" nativeHeight="1024"/><skipPreloader autoSkip="apiBased"/></config>{}</qfGame>)",
                                           settings, content);
    const Fields assets{{"own.png", pngFile(100, 40, opaque(red))},
                        {"images/menu/loadingBar.png", pngFile(200, 20, opaque(white))}};
    harness.package("game.qfm", packageOf(assets, R"(main="Preloader" code="fixture")",
                                          {{"config.xml", config}, {"levels.xml", levels}}));
}

void ModuleTest::start(const std::string& content, const std::string& settings) {
    package(content, settings);
    host.start("game.qfm");
}

void ModuleTest::show(const std::string& children, const std::string& settings) {
    // An empty root menu comes first, so the menu under test appears only through the action
    // below.
    start(R"(<menu id="root"/><menu id="shown">)" + children + "</menu>", settings);
    host.doAction("showMenu,shown");
}

void ModuleTest::watch(const std::string& action) {
    // `inside` throws when no module is loaded, so call this after `start`. The inner lambda
    // copies `action`, because the reference may be gone by the time it runs.
    host.inside([&] {
        ActionManager::registerAction(host, action, {}, [=, this](auto&) { notes.push_back(action); });
    });
}

// Each asset gives one entry in the listing and one document with its content. `documents` is
// taken by value because the assets' files are added behind those passed in, such as config.xml,
// which stay out of the listing.
Bytes ModuleTest::packageOf(const Fields& assets, const std::string& attributes, Fields documents) {
    std::string listing;
    for (const auto& [name, content] : assets) {
        // "music" has no extension, so it alone gets a file name that differs from its asset name.
        const std::string file = name == "music" ? "music.mp3" : name;
        listing += fmt::format(R"(<asset name="{}" file="{}"/>)", name, file);
        documents.emplace_back(file, content);
    }
    return moduleFile(fmt::format(R"(<module {} width="600" height="1024" frameRate="60">{}</module>)",
                                  attributes, listing),
                      std::move(documents));
}

std::string ModuleTest::gameVar(const std::string& name, const std::string& value) {
    return fmt::format(R"(<gameVars><gameVar varName="{}" varValue="{}"/></gameVars>)", name, value);
}

} // namespace framework
