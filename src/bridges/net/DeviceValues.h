#pragma once

#include "platform/base/Value.h"

// How the device shared object's values travel to its server and back.
namespace bridges {

inline constexpr auto serverSettingPrefix = "s.";
inline constexpr auto packageNamesKey = "s:packageNames";

/// Those that the server does not own.
platform::ValueMap clientValues(const platform::ValueMap& values);

/// `values` with a reply laid over them. Throws for a reply of the wrong shape, and for one that would bring
/// more keys than can be stored without stalling a frame.
platform::ValueMap withReply(platform::ValueMap values, const platform::Value& reply);

} // namespace bridges
