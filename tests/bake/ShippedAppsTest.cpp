/*
 * Inspects the baked app folders from outside, through their files alone. One test counts the
 * assets of each package in each app and looks for the module that the app starts with. The other
 * follows the launcher's buttons, by the last part of their names, to the modules and pages they
 * open.
 */
#include "Workshop.h"

namespace bake {
namespace {

const Path apps = BAKED_APPS;

TEST(ShippedApps, EachHoldsTheWholePackagesAndAWayIn) {
    const std::map<std::string, size_t> assetCounts{
        {"audioEmbed", 17}, {"menuEmbed", 44}, {"0", 33}, {"1", 38}, {"2", 33},
        {"3", 45},          {"4", 32},         {"5", 40}, {"6", 42}, {"7", 30}};
    for (const char* name :
         {"collection", "mahjong", "memory", "hidden-object", "hidden-detective", "sandbox", "storefront"}) {
        const Path app = apps / name;
        // The numbers are exact, so an extra asset fails as well as a lost one.
        for (const auto& [package, count] : assetCounts)
            EXPECT_EQ(valuesIn(app / "wyrmhollow" / (package + ".qfm"), "//asset/@name").size(), count)
                << package;

        pugi::xml_document descriptor;
        descriptor.load_file((app / "application.xml").c_str());
        // The descriptor decides which file is expected: with the mod text multi it is the
        // launcher, otherwise a single game.
        const bool hasLauncher = descriptor.select_node("//text[@lang='mod'][.='multi']");
        EXPECT_TRUE(exists(app / (hasLauncher ? "combopicker.qfm" : "game.qfm"))) << name;
    }
}

TEST(ShippedApps, EveryLauncherButtonLeadsSomewhere) {
    for (const char* name : {"collection", "storefront"}) {
        const Path launcher = apps / name / "combopicker.qfm";
        // The button btn_loadgame_mahjong gives mahjong, which must be both the file's name and
        // the code in its module.
        const auto argumentOf = [](const std::string& button) {
            return button.substr(button.rfind('_') + 1);
        };

        const auto gameButtons = valuesIn(launcher, "//@name[starts-with(., 'btn_loadgame_')]");
        EXPECT_EQ(gameButtons.size(), 4U);
        for (const std::string& button : gameButtons) {
            const Path game = apps / name / (argumentOf(button) + ".qfm");
            EXPECT_THAT(valuesIn(game, "module/@code"), testing::ElementsAre(argumentOf(button)));
            // The space after the word keeps a levels tag from matching.
            EXPECT_THAT(entryOf(readFile(game), "levels.xml"), testing::HasSubstr("<level "));
        }
        for (const std::string& button : valuesIn(launcher, "//@name[starts-with(., 'btn_showpage_')]"))
            EXPECT_THAT(valuesIn(launcher, "module/movie/*/@name"),
                        testing::Contains("page_" + argumentOf(button)));
    }
}

} // namespace
} // namespace bake
