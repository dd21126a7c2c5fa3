/*
 * Holds the scenes document of the tile levels and turns a scene's items into tile pictures. A
 * document that fails to load leaves an empty root.
 */
#include "games/mahjong/MahjongData.h"

#include "framework/core/Loading.h"
#include "framework/playerUnique/GameData.h"
#include "platform/base/Error.h"
#include "platform/events/CodeDomain.h"

#include <fmt/core.h>

namespace games {

using namespace platform;

struct MahjongData::Document {
    Document() {
        framework::tryUsingFile([this] { root = framework::GameData::document("scenes.xml"); });
    }

    XmlElement root;
};

const XmlElement& MahjongData::xml() {
    return statics<Document>().root;
}

std::vector<std::string> MahjongData::pairPictures(const XmlElement& scene, std::size_t count) {
    const auto items = scene.children("item");
    std::vector<std::string> usable;
    // The walk starts behind the background, and comes to it last.
    for (std::size_t step = 1; step < items.size(); ++step) {
        // With five items the indexes run 1, 2, 3, 0, so index 4 is left out. With fewer than two
        // the loop does not start, which keeps the modulus above zero.
        const XmlElement& item = items[step % (items.size() - 1)];
        if (item.attribute("type") == "normal")
            usable.push_back(item.attribute("source"));
    }
    if (usable.empty())
        throw Error(fmt::format("the scene \"{}\" has no object for a tile", scene.attribute("name")));

    std::vector<std::string> pictures;
    for (std::size_t pair = 0; pair < count; ++pair)
        pictures.push_back(usable[pair % usable.size()]);
    return pictures;
}

} // namespace games
