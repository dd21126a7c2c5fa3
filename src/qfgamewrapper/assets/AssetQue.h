#pragma once

#include "platform/events/Callback.h"

namespace qfgamewrapper {

/// An asset movie that waits to be loaded.
struct AssetQue {
    /// Without a directory.
    std::string filePath;
    platform::Callback<void()> successFunction;
    platform::Callback<void()> failFunction;
};

} // namespace qfgamewrapper
