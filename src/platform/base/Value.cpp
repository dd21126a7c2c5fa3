/*
 * Holds a value of any kind in the variant `content` and converts it on request. Lists, maps and
 * functions sit behind shared pointers to constant content, so copying them copies a pointer and
 * no copy can change what another one sees. Asking for the wrong kind does not fail but gives an
 * empty list, map or view. `ValueMap` keeps its entries in order of insertion and finds them by a
 * linear search.
 */
#include "platform/base/Value.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One lasting constant lets lookups return a reference even when they find nothing.
const Value& undefined() {
    static const Value value;
    return value;
}

// A content of another kind gives `none`, which lives until the program ends. A reference to
// shared content lasts only while some value holds that content.
template <class T, class Variant>
const T& sharedOrEmpty(const Variant& content) {
    static const T none;
    const auto* shared = std::get_if<std::shared_ptr<const T>>(&content);
    return shared ? **shared : none;
}

std::string listText(const ValueList& list) {
    std::vector<std::string> texts;
    for (const Value& entry : list)
        texts.push_back(entry.isAbsent() ? "" : entry.toText());
    return join(texts, ",");
}

} // namespace

ValueMap::ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entry> initial) {
    // `set` keeps names unique: a repeated name replaces the value but keeps the first one's
    // place.
    for (const auto& [name, value] : initial)
        set(name, value);
}

bool ValueMap::has(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::first) != entries.end();
}

// The reference may point into `entries`, so adding or erasing an entry can invalidate it.
const Value& ValueMap::get(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::first);
    return entry == entries.end() ? undefined() : entry->second;
}

void ValueMap::set(std::string_view name, Value value) {
    if (const auto entry = std::ranges::find(entries, name, &Entry::first); entry != entries.end())
        entry->second = std::move(value);
    else
        entries.emplace_back(name, std::move(value));
}

void ValueMap::erase(std::string_view name) {
    if (const auto entry = std::ranges::find(entries, name, &Entry::first); entry != entries.end())
        entries.erase(entry);
}

bool ValueMap::empty() const {
    return entries.empty();
}

std::size_t ValueMap::size() const {
    return entries.size();
}

const ValueMap::Entry* ValueMap::begin() const {
    return entries.data();
}

const ValueMap::Entry* ValueMap::end() const {
    return entries.data() + entries.size();
}

bool ValueMap::operator==(const ValueMap& other) const {
    // Order does not count. With equal sizes and unique names, checking one direction is enough.
    // `has` is needed because `get` gives undefined for a missing name, which would match an entry
    // that holds undefined.
    return size() == other.size() && std::ranges::all_of(entries, [&](const Entry& entry) {
               return other.has(entry.first) && other.get(entry.first) == entry.second;
           });
}

Value::Value() = default;
Value::Value(std::nullptr_t) : content(nullptr) {}
Value::Value(Tag, bool flag) : content(flag) {}
Value::Value(Tag, double number) : content(number) {}
// `text` must not be null.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string_view text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value(nullptr)) {}
Value::Value(ValueList list) : content(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : content(std::make_shared<const ValueMap>(std::move(map))) {}

Value::Value(Function function) : content(nullptr) {
    // An empty function becomes null, so `call` needs no test for one.
    if (function)
        content = std::make_shared<const Function>(std::move(function));
}

Value::Value(std::shared_ptr<Object> object) : content(nullptr) {
    if (object)
        content = std::move(object);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary because `other` may live inside this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // The new content is secured before the old is released, since releasing it may destroy the
    // list that holds `other`. Moving a value into itself also works: it is emptied and then gets
    // its content back.
    auto taken = std::move(other.content);
    other.content = std::monostate{};
    content = std::move(taken);
    return *this;
}

Value::Kind Value::kind() const {
    // `Kind` must list its members in the order of the variant's alternatives; adding to one means
    // adding to the other.
    return static_cast<Kind>(content.index());
}

bool Value::toBoolean() const {
    // Only the empty text is false; "0" and "false" are true.
    if (isText())
        return !textView().empty();
    // Relies on the order of `Kind`: whatever comes after `Text` is true, regardless of content.
    if (kind() > Kind::Text)
        return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return std::get<bool>(content) ? 1 : 0;
    case Kind::Number:
        return std::get<double>(content);
    case Kind::Text:
        return parseNumber(textView());
    default:
        return notANumber;
    }
}

int Value::toInt() const {
    // The qualifier is needed because this member hides the free function of the same name.
    return platform::toInt(toNumber());
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return toBoolean() ? "true" : "false";
    case Kind::Number:
        return formatNumber(toNumber());
    case Kind::Text:
        return std::string(textView());
    case Kind::List:
        // Nested lists run together: 1 followed by a list of 2 and 3 reads "1,2,3".
        return listText(asList());
    default:
        return "[object Object]";
    }
}

std::optional<std::string> Value::asText() const {
    return isText() ? std::optional<std::string>(textView()) : std::nullopt;
}

// The view points into this value's own string, so it ends when the value is changed or destroyed.
std::string_view Value::textView() const {
    const auto* text = std::get_if<std::string>(&content);
    return text ? *text : std::string_view();
}

const ValueList& Value::asList() const {
    return sharedOrEmpty<ValueList>(content);
}

const ValueMap& Value::asMap() const {
    return sharedOrEmpty<ValueMap>(content);
}

std::shared_ptr<Object> Value::asObject() const {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&content);
    return object ? *object : nullptr;
}

const Value& Value::operator[](std::string_view name) const {
    // A value that is no map gives undefined as well, so lookups can be chained without checking
    // each step.
    return asMap().get(name);
}

Value Value::call(const ValueList& arguments) const {
    if (!isFunction())
        return {};
    // The copy keeps the function alive should it replace this value.
    const auto function = std::get<std::shared_ptr<const Function>>(content);
    return (*function)(arguments);
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind())
        return false;
    if (isList())
        return asList() == other.asList();
    if (isMap())
        return asMap() == other.asMap();
    // Not-a-number equals itself here, unlike in plain floating-point comparison.
    if (isNumber() && std::isnan(toNumber()))
        return std::isnan(other.toNumber());
    // Functions and objects are compared by pointer, so they are equal only when both values share
    // the same one.
    return content == other.content;
}

const Value& argumentAt(const ValueList& arguments, std::size_t index) {
    // Lets a function read arguments that its caller left out; they appear as undefined.
    return index < arguments.size() ? arguments[index] : undefined();
}

} // namespace platform
