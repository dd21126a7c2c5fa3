/*
 * Reads the running module's levels.xml on first use, keeps its root in shared storage, and finds
 * levels and scenes in it by scanning for the first match. document() reads through the current
 * GameModule's file, so that has to be set before the first xml() call.
 */
#include "framework/playerUnique/GameData.h"

#include "framework/core/Loading.h"
#include "framework/playerUnique/GameModule.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace framework {

using namespace platform;

struct GameData::Document {
    std::optional<XmlElement> root;
};

const XmlElement& GameData::xml() {
    auto& root = statics<Document>().root;
    // A failed load leaves an empty element in root, so the file is not tried again and lookups
    // find nothing until replaceXML().
    if (!root && !tryUsingFile([&] { root = document("levels.xml"); }))
        root.emplace();
    return *root;
}

void GameData::replaceXML(XmlElement document) {
    statics<Document>().root = std::move(document);
}

XmlElement GameData::level(double id, const XmlElement& root) {
    for (const XmlElement& each : levels(root)) {
        if (each.number("id", notANumber) == id)
            return each;
    }
    return {};
}

XmlElement GameData::scene(std::string_view name, const XmlElement& root) {
    for (const XmlElement& each : root.children("scene")) {
        if (each.attribute("name") == name)
            return each;
    }
    return {};
}

XmlElement GameData::document(const std::string& entry) {
    const Ref<Module>& file = GameModule::current().file;
    if (!file)
        throw FileError(entry, "no game module is loaded");
    return file->document(entry);
}

} // namespace framework
