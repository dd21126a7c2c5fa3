#pragma once

#include <string>

namespace qfgamewrapper {

/// What a game offers for watching a video, and how that is put to the player.
struct RewardOffer {
    /// In place of a text, it leaves the wording to the mediation.
    static constexpr auto unspecified = "replace";

    std::string videoType;
    std::string videoTitle = "initial";
    std::string bonusOffer = "initial";
    std::string bonusConfirmation = "initial";
};

} // namespace qfgamewrapper
