#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Object;
class Value;

using ValueList = std::vector<Value>;

/// Named values in the order in which they were first set.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    ValueMap();
    ValueMap(std::initializer_list<Entry> initial);

    bool has(std::string_view name) const;
    /// The undefined value for a name that is not there.
    const Value& get(std::string_view name) const;
    void set(std::string_view name, Value value);
    void erase(std::string_view name);

    bool empty() const;
    std::size_t size() const;
    const Entry* begin() const;
    const Entry* end() const;

    /// The order of the entries does not count.
    bool operator==(const ValueMap& other) const;

private:
    friend class JsonReader;

    std::vector<Entry> entries;
};

/// A value whose kind is known only at run time: what calls by name, extensions, stores and JSON carry.
/// No reading throws; a value of the wrong kind converts or gives the stated fallback.
class Value {
public:
    enum class Kind { Undefined, Null, Boolean, Number, Text, List, Map, Function, Object };

    /// A function that crosses to another module is made with `bindFunction`, which gives it an owner.
    using Function = std::function<Value(const ValueList&)>;

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> Flag>
    Value(Flag flag) : Value(Tag{}, flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : Value(Tag{}, static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    /// Null when absent.
    Value(const std::optional<std::string>& text);
    Value(ValueList list);
    Value(ValueMap map);
    /// Null when empty.
    explicit Value(Function function);
    explicit Value(std::shared_ptr<Object> object);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const;
    /// Undefined or null.
    bool isAbsent() const { return kind() <= Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isFunction() const { return kind() == Kind::Function; }

    /// False for the absent values, false, 0, not-a-number and the empty text; so "false" is true.
    bool toBoolean() const;
    /// Undefined gives not-a-number, null 0, a Boolean 1 or 0, a text its `parseNumber` reading.
    double toNumber() const;
    int toInt() const;
    /// "undefined", "null", "true", "false", `formatNumber`; a list's entries joined by commas.
    std::string toText() const;

    /// The text, only when the value is one.
    std::optional<std::string> asText() const;
    /// Empty for any other kind.
    std::string_view textView() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;
    std::shared_ptr<Object> asObject() const;

    /// A map's entry; undefined when there is none or this is no map.
    const Value& operator[](std::string_view name) const;

    /// Calls a function; any other kind gives undefined.
    Value call(const ValueList& arguments = {}) const;

    /// Same kind and same content; not-a-number equals itself, and functions are equal only to their copies.
    bool operator==(const Value& other) const;

private:
    struct Tag {};
    Value(Tag, bool flag);
    Value(Tag, double number);

    // In the order of `Kind`.
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>, std::shared_ptr<const Function>, std::shared_ptr<Object>>
        content;
};

/// The entry at `index`, or undefined past the end.
const Value& argumentAt(const ValueList& arguments, std::size_t index);

} // namespace platform
