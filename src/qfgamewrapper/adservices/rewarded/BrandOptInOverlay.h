#pragma once

#include "platform/modules/Movie.h"

namespace qfgamewrapper {

/// The main class of the opt-in movie, which leads through its three frames. Which children each frame shows
/// is the movie's own word; "btn_claimReward" and "btn_cancel" are the rewarded manager's.
class BrandOptInOverlay final : public platform::Movie {
public:
    /// Lets movies that load into the current domain name this class.
    static void registerClass();

    explicit BrandOptInOverlay(const platform::Module& module);
};

} // namespace qfgamewrapper
