#pragma once

#include "platform/base/Value.h"

namespace qfgamewrapper {

/// What the setting "mbr" says: just the app's id, or that as `appID` with the texts and the mode.
struct MediaBrixSettings {
    using Text = std::optional<std::string>;

    static MediaBrixSettings read();

    /// What the screens of a zone are filled with.
    platform::ValueMap rewardsVariables() const { return variables(title, title, rewardText); }
    platform::ValueMap rescueVariables() const { return variables(rescueTitle, rescueText, rescueText); }

    Text appId;
    Text title = "Level Complete!";
    Text rewardText = "Unlock Next Level For Free!";
    Text rescueTitle = "Title";
    Text rescueText = "Unlock to keep playing!";
    /// The zones to load: "rewards", "rescue" or "both".
    Text mode = "rewards";

private:
    platform::ValueMap variables(const Text& heading, const Text& achievement, const Text& reward) const;
};

} // namespace qfgamewrapper
