#pragma once

#include <string>
#include <string_view>

namespace qfgamewrapper {

// How the mediation tells the game and the analytics what has happened.

inline constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";
inline constexpr std::string_view REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
inline constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
inline constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";

/// Dropped while no game runs.
void tellGame(std::string_view message);

void recordEvent(const std::string& name);
/// Also writes the name to the debug log.
void announceEvent(const std::string& name);

/// Records a step of an opt-in twice: for the network, and for the video type on that network.
void recordOptInStep(const std::string& step, const std::string& videoType, const std::string& network);
/// The same for the answer to a game's own opt-in.
void recordCustomAnswer(bool optIn, const std::string& videoType, const std::string& network);

} // namespace qfgamewrapper
