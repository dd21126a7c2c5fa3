/*
 * Keeps named values in variants and lets the type in a slot decide how a write is converted.
 * Declaring a variable puts a typed alternative into its slot and returns a reference to it. `set`
 * then visits the slot, and the matching `store` overload assigns in place, so the type stays and
 * the reference sees the new value.
 */
#include "framework/core/VariableTable.h"

namespace framework {

using platform::Value;

namespace {

void store(Value& freeKey, const Value& value) {
    freeKey = value;
}

void store(TextVariable& variable, const Value& value) {
    // An absent value takes the content away, so that `hasValue()` is false again, instead of
    // being stored as text.
    if (value.isAbsent())
        variable = TextVariable();
    else
        variable = value.toText();
}

void store(double& variable, const Value& value) {
    variable = value.toNumber();
}

void store(int& variable, const Value& value) {
    variable = value.toInt();
}

void store(bool& variable, const Value& value) {
    variable = value.toBoolean();
}

struct Reader {
    Value operator()(const TextVariable& variable) const { return variable.value(); }
    Value operator()(const auto& variable) const { return variable; }
};

} // namespace

Value VariableTable::get(std::string_view name) const {
    const auto found = slots.find(name);
    return found == slots.end() ? Value() : std::visit(Reader(), found->second);
}

void VariableTable::set(std::string_view name, const Value& value) {
    auto found = slots.find(name);
    // A new slot starts with the variant's first alternative, a plain `Value`, which is what makes
    // an unknown name a free key.
    if (found == slots.end())
        found = slots.try_emplace(std::string(name)).first;
    std::visit([&](auto& variable) { store(variable, value); }, found->second);
}

// Declaring replaces whatever the slot held, including a value written earlier under that name.
// Declaring a name again with another type would destroy the variable that earlier references
// point to.
TextVariable& VariableTable::text(const char* name, const char* start) {
    auto& variable = slots[name].emplace<TextVariable>();
    if (start)
        variable = start;
    return variable;
}

double& VariableTable::number(const char* name, double start) {
    return slots[name].emplace<double>(start);
}

int& VariableTable::integer(const char* name, int start) {
    return slots[name].emplace<int>(start);
}

bool& VariableTable::flag(const char* name, bool start) {
    return slots[name].emplace<bool>(start);
}

} // namespace framework
