#pragma once

#include "platform/base/Strings.h"

#include <optional>

namespace qfgamewrapper {

/// One "name,value" entry of a setting that holds a list.
struct NamedValue {
    std::string name;
    /// What stands between the first comma and the second; absent without a comma.
    std::optional<std::string> value;

    /// The entries of `list`, in order. Nothing is trimmed.
    static std::vector<NamedValue> parseList(std::string_view list, std::string_view separator = ";");
};

} // namespace qfgamewrapper
