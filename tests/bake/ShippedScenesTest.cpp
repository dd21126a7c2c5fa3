/*
 * Compares the scene packages of the collection app with the games that draw on them. The
 * module.xml of a package gives its picture names in order, and each level of a game names a scene
 * whose items must all be found among those pictures. The tests share only the app folder, and
 * each lookup reads its package anew.
 */
#include "Workshop.h"

#include <fmt/format.h>

namespace bake {
namespace {

const Path app = Path(BAKED_APPS) / "collection";

pugi::xml_document documentIn(const std::string& module, const char* entry) {
    pugi::xml_document xml;
    xml.load_string(entryOf(readFile(app / module), entry).c_str());
    return xml;
}

std::vector<std::string> picturesOf(size_t scene) {
    const auto manifest = documentIn(fmt::format("wyrmhollow/{}.qfm", scene), "module.xml");
    std::vector<std::string> names;
    for (const pugi::xml_node asset : manifest.child("module").children("asset"))
        names.emplace_back(asset.attribute("name").value());
    return names;
}

TEST(ShippedScenes, ThePackagesHoldTheirPicturesInOrder) {
    // The position in this list is the scene's number. Beside the exact count stand a few pictures
    // to look for; scenes 4 and 5 have none, so just their count and both ends are checked.
    const std::vector<std::pair<size_t, std::vector<std::string>>> packages{
        {33, {"Apple", "Banana", "Black Cat", "Spider"}},
        {38, {"Spider"}},
        {33, {"Hanging Flowers"}},
        {45, {"Spider"}},
        {32, {}},
        {40, {}},
        {42, {"Spider"}},
        {30, {"Spider"}}};
    for (size_t scene = 0; scene < packages.size(); ++scene) {
        const auto nameOf = [&](const std::string& name) {
            return fmt::format("images/scenes/{}/{}.png", scene, name);
        };
        const std::vector<std::string> pictures = picturesOf(scene);
        // A wrong count stops the test here, before front and back could meet an empty list.
        ASSERT_EQ(pictures.size(), packages[scene].first);
        EXPECT_EQ(pictures.front(), nameOf("Background_back"));
        EXPECT_EQ(pictures.back(), nameOf(scene == 7 ? "Background" : "Foreground_back"));
        for (const std::string& object : packages[scene].second)
            EXPECT_THAT(pictures, testing::Contains(nameOf(object)));
    }
}

TEST(ShippedScenes, EveryLevelOfEveryGameFindsItsPictures) {
    // Mahjong keeps its items in scenes.xml, apart from the level order; the others have both in
    // levels.xml.
    for (const auto& [module, entry] :
         {std::pair{"mahjong.qfm", "scenes.xml"}, std::pair{"memory.qfm", "levels.xml"},
          std::pair{"hiddenObject.qfm", "levels.xml"}, std::pair{"hiddenDetective.qfm", "levels.xml"}}) {
        SCOPED_TRACE(module);
        const auto order = documentIn(module, "levels.xml");
        const auto scenes = documentIn(module, entry);
        const pugi::xpath_node_set levels = order.select_nodes("/*/levelOrder/level");
        ASSERT_EQ(levels.size(), 33U);
        for (const pugi::xpath_node& level : levels) {
            const unsigned scene = level.node().attribute("name").as_uint();
            // The eight scenes take turns: level 10 shows scene 2.
            EXPECT_EQ(scene, level.node().attribute("id").as_uint() % 8);
            const auto items = scenes.select_nodes(fmt::format("/*/scene[@name='{}']/item", scene).c_str());
            // Without this, a query that finds nothing would let the loop below pass unnoticed.
            EXPECT_GT(items.size(), 25U);
            const std::vector<std::string> pictures = picturesOf(scene);
            for (const pugi::xpath_node& item : items)
                EXPECT_THAT(pictures, testing::Contains(item.node().attribute("source").value()));
        }
    }
}

} // namespace
} // namespace bake
