#pragma once

#include "platform/base/XmlElement.h"

namespace framework {

/// The module's configuration document: its settings, its game variables and its menus.
class DataXML {
public:
    /// The root, `qfGame`. Throws a `FileError` when config.xml is missing or malformed.
    static const platform::XmlElement& xml();

    static platform::XmlElement config() { return xml().child("config"); }
    /// Absent when there is no such setting.
    static platform::XmlElement getConfig(std::string_view name) { return config().child(name); }
    static platform::XmlElement presetGameVars() { return xml().child("gameVars"); }
    static std::string gameName() { return getConfig("gameName").attribute("name"); }

private:
    struct Document;
};

} // namespace framework
