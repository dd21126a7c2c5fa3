/*
 * Writes one XML document for each row of a table, all from the same levels and scenes. Each
 * document gets the level order first and then, unless its reading is None, a scene element for
 * each painted scene. The reading decides whether a scene lists every location of its objects or
 * each placed object once, and under which type.
 */
#include "bake/scenes/LevelDocuments.h"

namespace bake {

namespace {

/// What a game makes of a scene's items.
enum class Reading {
    /// Only the level order is read.
    None,
    /// Every "normal" item is a tile, so all that can be found is called that.
    Tiles,
    /// Every item is drawn, so each object appears once.
    UsualLocations,
    /// Alternative locations, groups, points and clues are understood.
    Everything,
};

struct Document {
    const char* name;
    const char* root;
    Reading reading;
};

constexpr Document documents[] = {
    {"mahjong/levels.xml", "levels", Reading::None},
    {"mahjong/scenes.xml", "scenes", Reading::Tiles},
    {"memory/levels.xml", "levels", Reading::UsualLocations},
    {"hiddenObject/levels.xml", "levels", Reading::Everything},
    {"hiddenDetective/levels.xml", "levels", Reading::Everything},
};

// Appends without looking for an attribute of that name, so set each one only once per element.
void set(pugi::xml_node element, const char* attribute, const std::string& value) {
    element.append_attribute(attribute) = value.c_str();
}

// The default corner of 0, 0 serves the background, the foreground and objects that have no place
// in the scene.
pugi::xml_node addItem(pugi::xml_node parent, const Scene& scene, const std::string& name,
                       const std::string& type, Point corner = {}) {
    pugi::xml_node item = parent.append_child("item");
    set(item, "name", name);
    set(item, "source", scene.assetName(name));
    item.append_attribute("x") = corner.x;
    item.append_attribute("y") = corner.y;
    set(item, "type", type);
    return item;
}

void addSearchDetails(pugi::xml_node item, const Scene& scene, const SceneObject& object) {
    for (const char* copied : {"group", "points"}) {
        if (object.source.has(copied))
            set(item, copied, object.source.text(copied));
    }
    // Each location becomes an item of its own, so an object with three locations yields three
    // items of the same name, all marked here and all pointing to the same original.
    if (object.locations.size() > 1) {
        set(item, "multiLocation", "true");
        set(item, "original", scene.assetName(object.name));
    }
    if (object.source.has("clue")) {
        set(item, "customDisplay", "true");
        set(item, "displayBitmap", scene.assetName(object.source.text("clue")));
    }
}

void addEverything(pugi::xml_node parent, const PaintedScene& painted) {
    const Scene& scene = painted.scene();
    for (const auto& [object, location, picture, corner] : painted.everyPlacement())
        addSearchDetails(addItem(parent, scene, object.name, object.type, corner), scene, object);
    // everyPlacement skips objects without locations, yet clues refer to their pictures, so they
    // are added here.
    for (const SceneObject& object : scene.objects) {
        if (object.locations.empty())
            addItem(parent, scene, object.name, object.type);
    }
}

void addUsualLocations(pugi::xml_node parent, const PaintedScene& painted, Reading reading) {
    for (const auto& [object, location, picture, corner] : painted.arrangement()) {
        // Objects that cannot be found keep their own type, even where the rest become tiles.
        const bool isTile = reading == Reading::Tiles && object.isFindable();
        addItem(parent, painted.scene(), object.name, isTile ? "normal" : object.type, corner);
    }
}

void addScene(pugi::xml_node root, const PaintedScene& painted, Reading reading) {
    const Scene& scene = painted.scene();
    pugi::xml_node element = root.append_child("scene");
    element.append_attribute("name") = scene.number;
    // The background goes first and the foreground last, the same order in which
    // PaintedScene::compose paints them.
    addItem(element, scene, Scene::backgroundName, "background");
    if (reading == Reading::Everything)
        addEverything(element, painted);
    else
        addUsualLocations(element, painted, reading);
    addItem(element, scene, scene.foregroundName, "background");
}

void addLevelOrder(pugi::xml_node root, const std::vector<Level>& levels) {
    pugi::xml_node order = root.append_child("levelOrder");
    int id = 0;
    for (const Level& level : levels) {
        pugi::xml_node element = order.append_child("level");
        // The id counts levels from 0, while the name is the scene's number, so two levels in one
        // scene differ in id but share a name.
        element.append_attribute("id") = id++;
        element.append_attribute("name") = level.sceneNumber();
        if (!level.hasBonusRounds())
            set(element, "useBonus", "false");
    }
}

} // namespace

Entries levelDocuments(const std::vector<Level>& levels, const std::vector<PaintedScene>& scenes) {
    Entries files;
    for (const auto& [name, rootName, reading] : documents) {
        const auto xml = std::make_shared<pugi::xml_document>();
        const pugi::xml_node root = xml->append_child(rootName);
        addLevelOrder(root, levels);
        if (reading != Reading::None) {
            for (const PaintedScene& painted : scenes)
                addScene(root, painted, reading);
        }
        // The text is taken only here, once the tree is complete; nodes added to the root later
        // would be missing from the file.
        files[name] = ready(Element(xml, root).toXml());
    }
    return files;
}

} // namespace bake
