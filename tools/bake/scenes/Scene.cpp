/*
 * Reads a scene from its XML file and refuses it if its objects break the rules of the games.
 * Scene::read loads the file that a listing names, reads drawings, lighting and objects, and only
 * then checks the objects, against each other as well as one by one. Faults are reported through
 * the element they come from.
 */
#include "bake/scenes/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace bake {

namespace {

/// With more, a round that asks for every object may never be offered the last of them.
constexpr int mostFeatures = 3;

Drawing readDrawing(SourceTree& sources, const Element& user, const char* attribute) {
    return Drawing(sources.load(sources.resolve(user, user.text(attribute))));
}

Pose readPose(const Element& object) {
    static const std::map<std::string, Pose> poses{
        {"stands", Pose::Stands}, {"hangs", Pose::Hangs}, {"lies", Pose::Lies}, {"flies", Pose::Flies}};
    const auto found = poses.find(object.text("pose", "stands"));
    if (found == poses.end())
        object.fail("unknown pose \"" + object.text("pose") + "\"");
    return found->second;
}

// Coordinates are cut to whole pixels, so 12.9 becomes 12; the cord keeps its fraction.
Location readLocation(const Element& element) {
    return {element, static_cast<int>(element.number("x")), static_cast<int>(element.number("y")),
            element.number("cord", 0)};
}

SceneObject readObject(SourceTree& sources, const Element& element) {
    SceneObject object{.source = element,
                       .name = element.text("name"),
                       .type = element.text("type", "normal"),
                       .size = element.number("size"),
                       .turn = element.number("turn", 0),
                       .flipped = element.text("flip", "false") == "true",
                       .pose = readPose(element),
                       .drawing = {},
                       .locations = {}};
    if (element.has("drawing"))
        object.drawing = readDrawing(sources, element, "drawing");
    if (object.type != "display") {
        // Selects the object itself and its <or> children. In document order the object comes
        // first, so its own x and y are location 0, the one that arrangement uses by default.
        // Display objects get no location and so never appear in the scene.
        for (const Element& location : element.select(". | or"))
            object.locations.push_back(readLocation(location));
    }
    return object;
}

void checkObject(const SceneObject& object, const std::vector<SceneObject>& all) {
    const Element& source = object.source;
    if (object.name.empty() || !std::isupper(static_cast<unsigned char>(object.name.front())))
        source.fail("a name must begin with a capital letter");
    if (!object.isFindable() && object.type != "ghost" && object.type != "display")
        source.fail("unknown type \"" + object.type + "\"");
    if (object.isFindable() && source.text("group", "").empty())
        source.fail(object.name + " needs a group");
    const auto isItsClue = [&](const SceneObject& other) {
        return other.type == "display" && other.name == source.text("clue");
    };
    if (source.has("clue") && std::ranges::none_of(all, isItsClue))
        source.fail("no display object is called " + source.text("clue"));
}

// The letter goes through unsigned char because tolower is undefined for negative values, which
// plain char can hold.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// A player asked for the "Cat" may rightly tap the "Black Cat", so no name ends in another whole name.
void checkNamesApart(const std::vector<SceneObject>& objects) {
    for (const SceneObject& longer : objects) {
        for (const SceneObject& shorter : objects) {
            if (!longer.isFindable() || !shorter.isFindable() || &longer == &shorter)
                continue;
            // The space makes this compare whole words: "Bobcat" does not end in " cat" and may
            // stand beside "Cat". Equal names are not caught here but by the set in checkObjects.
            if (lowered(longer.name).ends_with(" " + lowered(shorter.name)))
                longer.source.fail(longer.name + " could be taken for " + shorter.name);
        }
    }
}

void checkObjects(const Scene& scene) {
    // The two layers are packaged under the same kind of asset name as the objects, so an object
    // may not take either name.
    std::set<std::string> names{Scene::backgroundName, scene.foregroundName};
    std::set<std::string> pictures;
    int features = 0;
    for (const SceneObject& object : scene.objects) {
        checkObject(object, scene.objects);
        if (!names.insert(object.name).second)
            object.source.fail("the name " + object.name + " is taken");
        // Compares the attribute's text, not the picture: an object without a drawing is known by
        // its glyph.
        if (!pictures.insert(object.source.text(object.drawing ? "drawing" : "glyph")).second)
            object.source.fail(object.name + " has the same picture as an earlier object");
        // The count rises only for features, so the third still passes and the fourth fails.
        if (object.type == "feature" && ++features > mostFeatures)
            object.source.fail(fmt::format("a scene holds at most {} features", mostFeatures));
    }
    checkNamesApart(scene.objects);
}

} // namespace

Scene Scene::read(SourceTree& sources, const Element& listing, int number) {
    const Element root = sources.load(sources.resolve(listing, listing.text("file")));
    Scene scene{.source = root,
                .number = number,
                .foregroundName = listing.text("foregroundName", "Foreground_back"),
                .background = readDrawing(sources, root, "background"),
                .foreground = readDrawing(sources, root, "foreground"),
                .lighting = Lighting(root),
                .objects = {}};
    for (const Element& object : root.children("object"))
        scene.objects.push_back(readObject(sources, object));
    // Waits until all objects are read, since a clue may name a display object that comes later in
    // the file.
    checkObjects(scene);
    // The listing states the expected count, so an object lost or added by mistake is noticed.
    // Ghosts and display objects count as well, but further locations do not.
    if (const auto wanted = static_cast<size_t>(listing.number("objects")); scene.objects.size() != wanted)
        root.fail(fmt::format("the scene has {} objects in place of {}", scene.objects.size(), wanted));
    return scene;
}

std::string Scene::assetName(const std::string& picture) const {
    return fmt::format("images/scenes/{}/{}.png", number, picture);
}

} // namespace bake
