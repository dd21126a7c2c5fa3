#include "bridges/net/DeviceValues.h"

#include "platform/base/Error.h"

namespace bridges {

using namespace platform;

namespace {

/// Merging and storing take time in the square of this.
constexpr std::size_t maxKeys = 2000;

/// At every depth.
std::size_t keyCount(const Value& value) {
    std::size_t count = value.asMap().size();
    for (const auto& [name, entry] : value.asMap())
        count += keyCount(entry);
    for (const Value& entry : value.asList())
        count += keyCount(entry);
    return count;
}

void requireFewKeys(const Value& value) {
    if (keyCount(value) > maxKeys)
        throw Error("the reply brings too many keys");
}

/// Some servers cannot tell an empty object from an empty list.
bool isObject(const Value& value) {
    return value.isMap() || value == ValueList();
}

} // namespace

ValueMap clientValues(const ValueMap& values) {
    ValueMap own;
    for (const auto& [key, value] : values) {
        if (!key.starts_with(serverSettingPrefix) && !key.starts_with("s:"))
            own.set(key, value);
    }
    return own;
}

ValueMap withReply(ValueMap values, const Value& reply) {
    const Value& subObjects = reply["subObjects"];
    const Value& settings = reply["serverSettings"];
    const Value& packages = reply["packageNames"];
    if (!isObject(subObjects) || !(settings.isAbsent() || isObject(settings)) ||
        !(packages.isAbsent() || packages.isList()))
        throw Error("the reply cannot be read");
    requireFewKeys(reply);

    for (const auto& [key, value] : subObjects.asMap())
        values.set(key, value);
    for (const auto& [key, value] : settings.asMap())
        values.set(serverSettingPrefix + key, value);
    ValueList names;
    for (const Value& name : packages.asList())
        names.emplace_back(name.toText());
    values.set(packageNamesKey, std::move(names));
    requireFewKeys(values);
    return values;
}

} // namespace bridges
