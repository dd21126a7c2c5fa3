/*
 * Reads the current level and its scene from the level document and decides which entries are
 * placed. The level record gives the name by which the scene is looked up, and both lookups throw
 * instead of returning an empty element. Entry types pass through `cleanType` before they are
 * compared, so stray white space in the document does not change what can be found.
 */
#include "games/common/Scenes.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "framework/playerUnique/GameData.h"
#include "platform/base/Error.h"
#include "platform/base/Random.h"

#include <fmt/core.h>

#include <list>

namespace games {

using namespace framework;
using namespace platform;

namespace {

/// Takes every entry of that name out of `entries`.
std::vector<XmlElement> takeNamed(std::list<XmlElement>& entries, const std::string& name) {
    const auto isNamed = [&](const XmlElement& entry) { return entry.attribute("name") == name; };
    std::vector<XmlElement> taken;
    std::ranges::copy_if(entries, std::back_inserter(taken), isNamed);
    // Copying comes first, as the removal destroys the list's entries. Both keep the order of the
    // document.
    entries.remove_if(isNamed);
    return taken;
}

} // namespace

XmlElement currentLevelRecord(const XmlElement& document) {
    const double number = GameState::vars().currentLevel;
    const XmlElement level = GameData::level(number, document);
    if (!level)
        throw Error("there is no level " + formatNumber(number));
    return level;
}

XmlElement currentScene(const XmlElement& document) {
    const std::string name = currentLevelRecord(document).attribute("name");
    const XmlElement scene = GameData::scene(name, document);
    if (!scene)
        throw Error(fmt::format("there is no scene \"{}\"", name));
    // Looks at the scene's items as written, before any location is chosen.
    if (std::ranges::none_of(scene.children("item"), isFindable))
        throw Error(fmt::format("the scene \"{}\" has no object to find", name));
    return scene;
}

std::vector<XmlElement> chooseLocations(const XmlElement& scene) {
    const auto items = scene.children("item");
    // A list, because entries are taken from its middle as well as its front.
    std::list<XmlElement> remaining(items.begin(), items.end());
    std::vector<XmlElement> chosen;
    while (!remaining.empty()) {
        // The flag is read only on the first entry of a name; later ones join by name alone. The
        // entries A, B, C, B with a flagged first B give A, B, C, so the chosen B is drawn at the
        // place of the first.
        if (remaining.front().flag("multiLocation")) {
            // The front entry matches its own name, so `locations` holds at least one entry and
            // each round shortens `remaining`.
            const auto locations = takeNamed(remaining, remaining.front().attribute("name"));
            const bool scrambled = GameState::vars().scrambleMode.isTrue();
            chosen.push_back(locations[scrambled ? randomIndex(locations.size()) : 0]);
        } else {
            chosen.push_back(remaining.front());
            remaining.pop_front();
        }
    }
    return chosen;
}

std::string cleanType(XmlElement entry) {
    std::string type = entry.attribute("type");
    // Turns " nor mal " into "normal". The attribute is written only if something was erased, so a
    // tidy entry is left untouched.
    if (std::erase_if(type, [](char letter) { return contains(" \t\n\v\f\r", {&letter, 1}); }) > 0)
        entry.setAttribute("type", type);
    return type;
}

bool isFindable(const XmlElement& entry) {
    const std::string type = cleanType(entry);
    // Types such as "ghost" and "display" fall outside, and so does an entry whose type is empty.
    return type == "always" || type == "feature" || type == "normal";
}

Ref<Picture> pictureOf(const XmlElement& entry) {
    return AssetLibrary::getBitmap(entry.attribute("source"));
}

Rect areaOf(const XmlElement& entry) {
    const auto picture = pictureOf(entry);
    // Without a picture the rectangle has no size but still moves to the entry's x and y.
    return (picture ? picture->rect() : Rect{}).translated({entry.number("x"), entry.number("y")});
}

} // namespace games
