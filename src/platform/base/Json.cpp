/*
 * Converts between JSON text and `Value` trees. When reading, nlohmann's parser calls `JsonReader`
 * for each event: `open` pushes a level, `add` stores a finished value in the innermost level, and
 * `close` pops a level so that its content can be added to the one around it. A value that arrives
 * with no level open is the result. A handler that returns false stops the parser, and the whole
 * text is then refused. Writing walks down the tree recursively.
 */
#include "platform/base/Json.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace platform {

/// Builds values straight from the parser's events, in time proportional to the text however many keys an
/// object has.
class JsonReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    // `close` runs before the body of `add`, so the finished map lands in the level that encloses
    // it.
    bool end_object() override { return add(close().map); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return add(close().list); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    bool key(string_t& name) override {
        Level& level = levels.back();
        // `places` finds a repeated key without searching the entries. In {"a":1,"b":2,"a":3} the
        // second "a" leads back to entry 0, so the result is a = 3, b = 2, in that order.
        const auto [place, isNew] = level.places.try_emplace(name, level.map.size());
        if (isNew)
            level.map.entries.emplace_back(name, Value());
        level.awaited = place->second;
        return true;
    }

private:
    // The 129th nested level stops the parser. This also bounds how deep `toJson` recurses into a
    // parsed value.
    static constexpr std::size_t maxDepth = 128;

    // A list or object that is still being read. `open` need not know which it is: the events fill
    // the fitting members, and the end event picks `map` or `list`.
    struct Level {
        ValueList list;
        ValueMap map;
        std::unordered_map<std::string, std::size_t> places;
        /// The entry of `map` that the next value belongs to; absent in a list.
        std::optional<std::size_t> awaited;
    };

    bool open() {
        levels.emplace_back();
        return levels.size() <= maxDepth;
    }

    Level close() {
        Level level = std::move(levels.back());
        levels.pop_back();
        return level;
    }

    bool add(Value value) {
        if (levels.empty())
            result = std::move(value);
        else if (Level& level = levels.back(); level.awaited)
            level.map.entries[*level.awaited].second = std::move(value);
        else
            level.list.push_back(std::move(value));
        return true;
    }

    std::vector<Level> levels;
};

std::optional<Value> parseJson(std::string_view text) {
    JsonReader reader;
    if (!nlohmann::json::sax_parse(text, &reader))
        return std::nullopt;
    return std::move(reader.result);
}

std::string toJson(const Value& value) {
    std::vector<std::string> parts;
    switch (value.kind()) {
    case Value::Kind::Boolean:
        return value.toText();
    case Value::Kind::Number:
        return std::isfinite(value.toNumber()) ? value.toText() : "null";
    case Value::Kind::Text:
        // Bytes that are not valid UTF-8 become the replacement character; the library's default
        // handler would throw.
        return nlohmann::json(value.toText()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    case Value::Kind::List:
        for (const Value& entry : value.asList())
            parts.push_back(toJson(entry));
        return '[' + join(parts, ",") + ']';
    case Value::Kind::Map:
        // The name converts to a text `Value`, so it gets the same quoting and escaping as any
        // other text.
        for (const auto& [name, entry] : value.asMap())
            parts.push_back(toJson(name) + ':' + toJson(entry));
        return '{' + join(parts, ",") + '}';
    default:
        return "null";
    }
}

} // namespace platform
