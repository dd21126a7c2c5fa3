#pragma once

#include "platform/modules/ModuleLoader.h"
#include "platform/text/TextField.h"
#include "qfgamewrapper/adservices/RewardOffer.h"
#include "qfgamewrapper/ui/ICommand.h"

#include <map>

namespace qfgamewrapper {

/// The three movies around a rewarded video: the opt-in, and one for each result. They are loaded once, and
/// the game's touch input is off while any of them shows.
class RewardOverlays : private platform::Owner {
public:
    /// The commands of the opt-in's two buttons.
    RewardOverlays(Command claim, Command cancel);

    /// Must come before anything is shown or closed.
    void loadMovies();
    void setTexts(const RewardOffer& offer);

    /// From its first frame, unless it is showing already. False when its movie has not loaded.
    bool showOptIn();
    void closeOptIn() { close(*optIn); }

    // Each closes by its button, or else by itself. Without its movie nothing shows.
    void showSuccess();
    void showFailure();

private:
    struct Caption {
        std::string text = "initial";
        platform::Weak<platform::TextField> field;
    };

    platform::Ref<platform::ModuleLoader> load(const std::string& movie, const std::string& loadedLine);
    void bindChild(platform::Node& child);
    void rewindOptIn();
    bool open(const platform::Ref<platform::ModuleLoader>& overlay);
    void close(platform::Node& overlay);
    void startCloseTimer();

    // By the names of the movies' children.
    std::map<std::string, Command> commands;
    std::map<std::string, Caption> captions{
        {"achievementText", {}}, {"rewardText", {}}, {"finalRewardText", {}}};

    platform::Ref<platform::ModuleLoader> failure;
    platform::Ref<platform::ModuleLoader> success;
    platform::Ref<platform::ModuleLoader> optIn;
};

} // namespace qfgamewrapper
