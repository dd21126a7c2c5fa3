#pragma once

#include "platform/base/Value.h"

namespace platform {

/// Absent when the text is not JSON, or nests deeper than any document of ours could. An object's entries
/// keep their order.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON. What JSON cannot hold (undefined, not-a-number, functions, objects) becomes null.
std::string toJson(const Value& value);

} // namespace platform
