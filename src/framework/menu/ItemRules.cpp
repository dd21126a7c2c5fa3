/*
 * Turns an item's attributes into verdicts on showing and enabling it. A verdict has three
 * outcomes: yes, no, or absent, which tells the caller to keep the present state. The attributes
 * are parsed once, but variables are read anew on each call.
 */
#include "framework/menu/ItemRules.h"

#include "framework/GameState.h"
#include "framework/core/Hosts.h"

namespace framework {

using namespace platform;

namespace {

std::optional<bool> fromText(const Value& value) {
    const std::string_view text = value.textView();
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// The numbers 1 and 0 count as well; 2 gives no reading. An absent value returns before the
// conversion, so that it is never judged as a number.
std::optional<bool> fromTextOrNumber(const Value& value) {
    if (const auto said = fromText(value); said || value.isAbsent())
        return said;
    const double number = value.toNumber();
    return number == 1 || number == 0 ? std::optional(number == 1) : std::nullopt;
}

} // namespace

std::optional<ItemRules::Condition> ItemRules::Condition::parse(const std::optional<std::string>& attribute) {
    if (!attribute)
        return std::nullopt;
    // "!muted" becomes the variable "muted" with `negated` set, so a reading of true yields false.
    const bool negated = attribute->starts_with('!');
    return Condition{attribute->substr(negated ? 1 : 0), negated};
}

std::optional<bool> ItemRules::Condition::applyTo(std::optional<bool> reading) const {
    return reading ? std::optional(*reading != negated) : std::nullopt;
}

ItemRules::ItemRules(const XmlElement& item)
    : visibleOnHost(item.findAttribute("visibleOnHost")), hideOnHost(item.findAttribute("hideOnHost")),
      visibleVar(Condition::parse(item.findAttribute("visibleVar"))),
      enableVar(Condition::parse(item.findAttribute("enableVar"))) {}

// The variable decides first, and the hosts matter only when it gives no clear reading.
// `hideOnHost` always yields a verdict, so `visibleOnHost` has no say beside it.
std::optional<bool> ItemRules::visible() const {
    if (visibleVar) {
        if (const auto verdict = visibleVar->applyTo(fromTextOrNumber(GameState::get(visibleVar->variable))))
            return verdict;
    }
    if (hideOnHost)
        return !namesCurrentHost(*hideOnHost);
    if (visibleOnHost)
        return namesCurrentHost(*visibleOnHost);
    return std::nullopt;
}

std::optional<bool> ItemRules::enabled() const {
    return enableVar ? enableVar->applyTo(readSwitch(enableVar->variable)) : std::nullopt;
}

std::optional<bool> ItemRules::readSwitch(std::string_view variable) {
    return fromText(GameState::get(variable));
}

} // namespace framework
