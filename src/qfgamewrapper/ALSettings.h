#pragma once

#include "platform/base/XmlElement.h"

namespace qfgamewrapper {

/// The build settings, which travel in the application descriptor. docs/wrapper.md lists the keys.
class ALSettings {
public:
    /// The first step of start-up; before it every setting is absent.
    static void loadXML(const platform::XmlElement& descriptor);
    /// A copy whose elements and attributes have their plain names. Values and texts stay as they are.
    static platform::XmlElement stripXMLNamespaces(const platform::XmlElement& descriptor);

    static const std::string& applicationId();
    static const std::string& renderMode();
    static const std::string& orientation();
    static const std::string& version();

    /// A setting with an empty text is present.
    static std::optional<std::string> getSetting(std::string_view key);
    static bool has(std::string_view key) { return getSetting(key).has_value(); }
    static bool is(std::string_view key, std::string_view value) { return getSetting(key) == value; }
    /// The setting's numeric reading, or `fallback` when it is absent.
    static double getNumber(std::string_view key, double fallback);

    /// From a setting of the form "name,value;name,value": the value of the first pair named `sub`.
    static std::optional<std::string> getSubSetting(std::string_view key, std::string_view sub);
};

} // namespace qfgamewrapper
