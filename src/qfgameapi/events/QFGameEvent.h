#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace qfgameapi {

/// Something that the wrapper tells the game. It carries no data: the game reads `platform`, `playerName` and
/// `config` from `QFGameAPI`.
class QFGameEvent : public platform::Event {
public:
    static constexpr std::string_view CONTAINER_READY = "qfwContainerReady";
    static constexpr std::string_view GAME_PAUSING = "qfwGamePausing";
    static constexpr std::string_view GAME_RESUMED = "qfwGameResumed";
    static constexpr std::string_view GAME_QUITTING = "qfwGameQuitting";
    static constexpr std::string_view MORE_GAMES_SHOWING = "qfwMoreGamesShowing";
    static constexpr std::string_view MORE_GAMES_DISMISSED = "qfwMoreGamesDismissed";
    static constexpr std::string_view SETTING_PLATFORM = "qfwSetPlatform";
    static constexpr std::string_view USER_PRESSED_BACK_BUTTON = "qfUserPressedBackButton";
    static constexpr std::string_view PROFILE_CHANGED = "qfProfileChanged";
    static constexpr std::string_view SCORE_SUBMIT_SUCCESS = "qfScoreSubmitSuccess";
    static constexpr std::string_view SCORE_SUBMIT_FAILED = "qfScoreSubmitFailed";

    explicit QFGameEvent(std::string_view type) : type(type) {}

    /// An event of the same type that nobody has stopped.
    QFGameEvent clone() const { return QFGameEvent(type); }
    std::string toString() const {
        return "[QFGameEvent type=\"" + type + "\" bubbles=false cancelable=false eventPhase=2]";
    }

    const std::string type;
};

} // namespace qfgameapi
