#pragma once

#include "platform/base/NativeHandle.h"

namespace bake {

/// The one thing that the tool takes from the platform, and it needs no linking.
template <typename T, auto release>
using Owned = platform::NativeHandle<T, release>;

} // namespace bake
