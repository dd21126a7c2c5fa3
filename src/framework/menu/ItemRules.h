#pragma once

#include "platform/base/XmlElement.h"

namespace framework {

/// The attributes by which an item is shown and enabled, read once so that asking on every frame is cheap.
class ItemRules {
public:
    explicit ItemRules(const platform::XmlElement& item);

    // Each is absent when the rules leave the item as it is.
    std::optional<bool> visible() const;
    std::optional<bool> enabled() const;

    /// What a variable says when only the texts "true" and "false" count.
    static std::optional<bool> readSwitch(std::string_view variable);

private:
    /// A variable's name, which the document may have put a "!" before.
    struct Condition {
        std::string variable;
        bool negated;

        static std::optional<Condition> parse(const std::optional<std::string>& attribute);
        std::optional<bool> applyTo(std::optional<bool> reading) const;
    };

    std::optional<std::string> visibleOnHost;
    std::optional<std::string> hideOnHost;
    std::optional<Condition> visibleVar;
    std::optional<Condition> enableVar;
};

} // namespace framework
