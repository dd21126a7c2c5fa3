/*
 * Implements the player that the hidden object tests steer: it starts levels, swaps in small
 * hand-made scenes, and finds or misses objects by tapping. Searching and missing both rest on
 * sought(), which is worked out from the live scene at each call, so no list goes stale between
 * taps. Changes to game data are made through host.inside and take effect when a level or menu is
 * next shown, so they belong before play().
 */
#include "games/hidden/support/Searcher.h"

#include "framework/SceneTextEffect.h"
#include "framework/core/AssetLibrary.h"
#include "framework/playerUnique/DataXML.h"
#include "framework/playerUnique/GameData.h"
#include "games/common/SceneLayer.h"

#include <fmt/core.h>

#include <cmath>

namespace support {

using namespace framework;
using namespace games;
using namespace platform;

// Name, type and attributes go into the markup unescaped, so they must already be valid there. The
// attributes are whole pairs, such as a="1" b="2".
std::string sceneItem(const std::string& name, Point corner, const std::string& type,
                      const std::string& attributes) {
    return fmt::format(R"(<item name="{}" source="square" x="{}" y="{}" type="{}" {}/>)", name, corner.x,
                       corner.y, type, attributes);
}

void Searcher::play(const std::string& menu, int level) {
    host.doAction(fmt::format("newGame;showSceneNum,{},{}", level, menu));
    settle();
}

// Both levels show scene "0", and the extra attributes go to the first level alone. totalScenes is
// set to 2 to agree with the document.
void Searcher::useScene(const std::string& items, const std::string& levelAttributes) {
    const std::string document = fmt::format(
        R"(<levels><levelOrder><level id="0" name="0" {}/><level id="1" name="0"/></levelOrder>
           <scene name="0"><item source="ground" x="0" y="0" type="background"/>{}</scene></levels>)",
        levelAttributes, items);
    host.inside([&] {
        AssetLibrary::registerBitmap("ground", make<Picture>(600, 820, opaque(0x204060)));
        AssetLibrary::registerBitmap("square", make<Picture>(40, 40, opaque(0xFF0000)));
        GameData::replaceXML(XmlElement::parse(document, "levels"));
    });
    host.set("totalScenes", 2);
}

void Searcher::setAttribute(const std::string& menu, const std::string& element, const std::string& name,
                            const std::string& value) {
    for (const XmlElement& each : host.inside([] { return DataXML::xml().children("menu"); })) {
        // The item is taken by value yet still refers to the shared document, which is how the
        // change outlives the loop.
        for (XmlElement item : each.children("item")) {
            if (each.attribute("id") == menu && item.attribute("id") == element)
                item.setAttribute(name, value);
        }
    }
}

Searcher::Objects Searcher::sought() const {
    Objects active = objects();
    std::erase_if(active, [](const auto& each) { return !each->active; });
    return active;
}

// Looks through all objects, also those no longer active, and returns the first of that name.
SceneObject& Searcher::object(const std::string& name) const {
    for (const auto& each : objects()) {
        if (each->myData.attribute("name") == name)
            return *each;
    }
    throw Error("the scene has no " + name);
}

void Searcher::findOne() {
    harness.tap(*sought().at(0));
}

Point Searcher::emptySpot() const {
    const Objects active = sought();
    // Steps diagonally, from (5, 60) to (135, 70) and so on, wrapping at the right edge. A spot
    // counts when every sought object is farther away than the tap tolerance.
    for (Point spot{5, 60}; spot.y < SCENE_HEIGHT;
         spot = {std::fmod(spot.x + 130, SCENE_WIDTH), spot.y + 10}) {
        if (std::ranges::all_of(active,
                                [&](const auto& each) { return each->distanceTo(spot) > tapTolerance; }))
            return spot;
    }
    throw Error("the scene has no empty spot");
}

void Searcher::miss(int times) {
    // The spot is looked up again for each tap, so it suits the objects sought at that moment.
    for (; times > 0; --times)
        harness.tap(emptySpot());
}

std::vector<std::string> Searcher::popups() const {
    std::vector<std::string> texts;
    for (const auto& popup : all<SceneTextEffect>()) {
        if (isShowing(*popup) && popup->text != "?")
            texts.push_back(popup->text);
    }
    return texts;
}

bool Searcher::isTicking() const {
    // A warning that is still playing but muted does not count.
    return std::ranges::any_of(harness.sounds, [](const PlayedSound& sound) {
        return sound.playing && sound.gain > 0 && contains(sound.name, "timeRunningOut");
    });
}

} // namespace support
