/*
 * Gives names to the literal texts by which wrapper and game recognise commands and messages. The
 * match is by text alone, so renaming a constant affects only the wrapper, while altering its text
 * breaks the understanding with games already built. The constants are inline, so that all source
 * files including this header share one definition, and constexpr, so they are ready before any
 * code runs.
 */
#pragma once

#include <string_view>

namespace qfgamewrapper {

// The wrapper's copy of the texts that it exchanges with games, with which it shares no code.

// Commands from the game.
inline constexpr std::string_view CMD_GAME_READY = "qfGameReady";
inline constexpr std::string_view CMD_LOG = "qfLog";
inline constexpr std::string_view CMD_CHANGE_PROFILE = "qfChangeProfile";
// The capital B is part of the text; "qfShowLeaderboard" would be a different command.
inline constexpr std::string_view CMD_SHOW_LEADERBOARD = "qfShowLeaderBoard";
inline constexpr std::string_view CMD_UNLOCK_ACHIEVEMENT = "qfUnlockAchievement";
inline constexpr std::string_view CMD_RECEIVE_STAT = "qfReceiveStat";
inline constexpr std::string_view CMD_SHOW_AD = "qfShowAd";
inline constexpr std::string_view CMD_REMOVE_AD = "qfRemoveAd";
inline constexpr std::string_view CMD_SHOW_NEXT_AD = "qfShowNextAd";
// This text and the next have no "qf" in front, unlike the other commands here, and must be kept
// so.
inline constexpr std::string_view CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
inline constexpr std::string_view CMD_CUSTOM_COMMAND = "customCommand";
inline constexpr std::string_view CMD_REQUEST_PAUSE_GAME = "qfRequestPauseGame";
inline constexpr std::string_view CMD_REQUEST_RESUME_GAME = "qfRequestResumeGame";
inline constexpr std::string_view CMD_REQUEST_SHOW_MORE_GAMES = "qfRequestShowMoreGames";
inline constexpr std::string_view CMD_REQUEST_QUIT_GAME = "qfRequestQuitGame";
inline constexpr std::string_view CMD_GET_INSTALLED_APPS = "qfGetInstalledApps";
inline constexpr std::string_view CMD_SET_FRAME_RATE = "qfSetFrameRate";
inline constexpr std::string_view CMD_SET_STAGE_QUALITY = "qfSetStageQuality";

// Results of submitting a score, which go to the game as messages.
inline constexpr std::string_view CMD_SCORE_SUBMIT_SUCCESS = "qfScoreSubmitSuccess";
inline constexpr std::string_view CMD_SCORE_SUBMIT_FAILED = "qfScoreSubmitFailed";

// Messages to the game.
inline constexpr std::string_view CONTAINER_SET_PLATFORM = "qfSetPlatform";
inline constexpr std::string_view CONTAINER_PROFILE_CHANGED = "qfProfileChanged";
inline constexpr std::string_view CONTAINER_USER_PRESSED_BACK_BUTTON = "qfUserPressedBackButton";
// From here on the texts begin with "qfw", not with a plain "qf" as the three before them do.
inline constexpr std::string_view CONTAINER_GAME_PAUSING = "qfwGamePausing";
inline constexpr std::string_view CONTAINER_GAME_RESUMED = "qfwGameResumed";
inline constexpr std::string_view CONTAINER_MORE_GAMES_SHOWING = "qfwMoreGamesShowing";
inline constexpr std::string_view CONTAINER_MORE_GAMES_DISMISSED = "qfwMoreGamesDismissed";
inline constexpr std::string_view CONTAINER_GAME_QUITTING = "qfwGameQuitting";

} // namespace qfgamewrapper
