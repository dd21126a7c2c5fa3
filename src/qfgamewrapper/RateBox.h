#pragma once

#include "bridges/ExtensionBridge.h"

namespace qfgamewrapper {

/// The rate-this-app prompt. Its extension counts events, and shows the prompt when there have been enough.
class RateBox {
public:
    static constexpr auto extensionId = "com.quillfen.ratebox";

    /// Where the setting "rat" asks for it and the device has it. Gives whether there is a prompt now.
    static bool create();

    // Without a prompt these do nothing and give false.
    static void incrementEventCount();
    static bool areRatingConditionsMet();
};

} // namespace qfgamewrapper
