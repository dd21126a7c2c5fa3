#pragma once

#include "platform/base/XmlElement.h"

namespace framework {

/// The module's level document: the order of the levels and the scenes that they use.
class GameData {
public:
    /// The root. When levels.xml is missing or malformed, that is reported and there are no levels.
    static const platform::XmlElement& xml();
    static void replaceXML(platform::XmlElement document);

    /// The `level` elements, in playing order. `root` may be another document of the same form.
    static std::vector<platform::XmlElement> levels(const platform::XmlElement& root = xml()) {
        return root.child("levelOrder").children("level");
    }
    /// The first level whose `id` reads as that number; absent when there is none.
    static platform::XmlElement level(double id, const platform::XmlElement& root = xml());
    /// The first `scene` of that name; absent when there is none.
    static platform::XmlElement scene(std::string_view name, const platform::XmlElement& root = xml());

    /// Another document of the module file, such as "scenes.xml". Throws a `FileError` when it is missing or
    /// malformed.
    static platform::XmlElement document(const std::string& entry);

private:
    struct Document;
};

} // namespace framework
