/*
 * Keeps named configuration values in one shared store and puts them into texts. A settings string
 * goes through fill and set into the store, which get and replaceText read. While expanding,
 * replaceText tracks the values it is still inside, so that one naming itself does not expand
 * again.
 */
#include "qfgamewrapper/GameConfig.h"

#include "platform/base/Value.h"
#include "platform/events/CodeDomain.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/NamedValue.h"

#include <algorithm>

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Values that each name the next one twice would otherwise double the text again and again.
constexpr int maxReplacements = 1000;

struct ConfigValues {
    ValueMap byName;
};

/// The values that have been put into a text and that the search for braces has not left yet.
class OpenValues {
public:
    bool encloses(std::size_t position, const std::string& name) {
        std::erase_if(values, [&](const Span& span) { return span.end <= position; });
        return std::ranges::count(values, name, &Span::name) > 0;
    }

    void replaced(const std::string& name, std::size_t oldEnd, std::size_t newEnd) {
        // The maximum comes before the subtraction because the numbers are unsigned. With a =
        // "x{b}" and b = "yy", "{a}" first becomes "x{b}" and a ends at 4; replacing {b} has
        // oldEnd 4 and newEnd 3, so a then ends at 3.
        for (Span& span : values)
            span.end = std::max(span.end, oldEnd) - oldEnd + newEnd;
        values.push_back({name, newEnd});
    }

private:
    struct Span {
        std::string name;
        std::size_t end;
    };

    std::vector<Span> values;
};

} // namespace

std::optional<std::string> GameConfig::get(std::string_view name) {
    return statics<ConfigValues>().byName.get(name).asText();
}

void GameConfig::set(std::string_view name, const std::optional<std::string>& value) {
    statics<ConfigValues>().byName.set(name, value);
}

void GameConfig::fill(std::string_view entries) {
    textDebug("Found var values");
    // A single | anywhere makes it the separator, and a ; then belongs to the values.
    for (const auto& [name, value] : NamedValue::parseList(entries, contains(entries, "|") ? "|" : ";")) {
        set(name, value);
        textDebug("Adding variable:" + name + " with value:" + value.value_or("null"));
    }
}

std::string GameConfig::replaceText(std::string text) {
    OpenValues open;
    std::size_t begin = 0;
    for (int replacements = 0; replacements < maxReplacements;) {
        begin = text.find('{', begin);
        const std::size_t close = text.find('}', begin);
        if (close == text.npos)
            break;
        const std::string name = text.substr(begin + 1, close - begin - 1);
        if (open.encloses(begin, name)) {
            begin = close;
            continue;
        }
        const std::string value = get(name).value_or("null");
        // The search position stays put, so the next round looks for braces inside the value just
        // inserted.
        text.replace(begin, close + 1 - begin, value);
        open.replaced(name, close + 1, begin + value.size());
        ++replacements;
    }
    return text;
}

} // namespace qfgamewrapper
