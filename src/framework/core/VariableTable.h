#pragma once

#include "framework/core/TextVariable.h"
#include "platform/base/Numbers.h"

#include <unordered_map>

namespace framework {

/// Values by name. A declared variable has a type, to which every write converts; any other name is a free
/// key, which keeps a value as it comes. Nothing is ever removed, so references to variables stay good.
class VariableTable {
public:
    VariableTable() = default;
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    /// Absent for a key that was never written.
    platform::Value get(std::string_view name) const;
    void set(std::string_view name, const platform::Value& value);

protected:
    // Each declares a variable. A text without a start holds no value.
    TextVariable& text(const char* name, const char* start = nullptr);
    double& number(const char* name, double start = platform::notANumber);
    int& integer(const char* name, int start);
    bool& flag(const char* name, bool start);

private:
    using Slot = std::variant<platform::Value, TextVariable, double, int, bool>;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, Slot, NameHash, std::equal_to<>> slots;
};

} // namespace framework
