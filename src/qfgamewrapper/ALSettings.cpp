/*
 * Reads the application descriptor into one shared record and answers lookups from it. `loadXML`
 * works on a copy with the namespaces stripped, so elements and attributes can be found by plain
 * names, and must run before the lookups have anything to return. The number and sub-setting
 * readers both build on `getSetting`.
 */
#include "qfgamewrapper/ALSettings.h"

#include "platform/base/Numbers.h"
#include "platform/events/CodeDomain.h"
#include "qfgamewrapper/NamedValue.h"

#include <map>

namespace qfgamewrapper {

using namespace platform;

namespace {

struct Descriptor {
    std::string applicationId;
    std::string renderMode;
    std::string orientation;
    std::string version;
    std::map<std::string, std::string, std::less<>> settings;
};

// Cuts a name down to what follows its last colon: "xml:lang" becomes "lang", and "id" stays as it
// is. Namespace declarations such as "xmlns:a" become "ns", since cutting them would yield the
// bare prefix "a", which could clash with a real attribute.
std::string plainName(std::string_view name) {
    if (toLower(name).starts_with("xmlns"))
        return "ns";
    const std::size_t colon = name.rfind(':');
    return std::string(colon == name.npos ? name : name.substr(colon + 1));
}

void stripNames(XmlElement element) {
    element.setName(plainName(element.name()));
    for (const auto& [name, value] : element.attributes()) {
        // Removal comes first: for a name that is already plain, the opposite order would delete
        // the attribute just written.
        element.removeAttribute(name);
        element.setAttribute(plainName(name), value);
    }
    for (const XmlElement& child : element.children())
        stripNames(child);
}

} // namespace

void ALSettings::loadXML(const XmlElement& descriptor) {
    const XmlElement root = stripXMLNamespaces(descriptor);
    const XmlElement window = root.child("initialWindow");
    auto& loaded = statics<Descriptor>();
    // Replaces the whole record, so settings from an earlier load do not linger.
    loaded = {.applicationId = root.child("id").text(),
              .renderMode = window.child("renderMode").text(),
              .orientation = window.child("aspectRatio").text(),
              .version = root.child("versionNumber").text()};
    // Each text's language attribute serves as the setting's key. When a key occurs twice, the
    // later text wins.
    for (const XmlElement& setting : root.child("description").children("text"))
        loaded.settings[setting.attribute("lang")] = setting.text();
}

XmlElement ALSettings::stripXMLNamespaces(const XmlElement& descriptor) {
    const XmlElement copy = descriptor.clone();
    stripNames(copy);
    return copy;
}

const std::string& ALSettings::applicationId() {
    return statics<Descriptor>().applicationId;
}

const std::string& ALSettings::renderMode() {
    return statics<Descriptor>().renderMode;
}

const std::string& ALSettings::orientation() {
    return statics<Descriptor>().orientation;
}

const std::string& ALSettings::version() {
    return statics<Descriptor>().version;
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
    const auto& settings = statics<Descriptor>().settings;
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

double ALSettings::getNumber(std::string_view key, double fallback) {
    const auto setting = getSetting(key);
    // The fallback covers an absent key only; a setting that is present goes to `parseNumber`,
    // whatever its text.
    return setting ? parseNumber(*setting) : fallback;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view sub) {
    // An absent key is parsed as an empty text. For "a,1;b,2" and the name "b" the result is "2".
    for (const NamedValue& pair : NamedValue::parseList(getSetting(key).value_or(""))) {
        if (pair.name == sub)
            return pair.value;
    }
    return std::nullopt;
}

} // namespace qfgamewrapper
