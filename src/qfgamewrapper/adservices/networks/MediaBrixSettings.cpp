/*
 * Reads the MediaBrix setting in its short or long form and builds the texts that go with each
 * zone's load call.
 */
#include "qfgamewrapper/adservices/networks/MediaBrixSettings.h"

#include "qfgamewrapper/ALSettings.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

MediaBrixSettings::Text sub(std::string_view name) {
    return ALSettings::getSubSetting("mbr", name);
}

MediaBrixSettings::Text subOr(std::string_view name, const MediaBrixSettings::Text& fallback) {
    // An empty text falls back just like a missing one.
    return sub(name).value_or("").empty() ? fallback : sub(name);
}

} // namespace

MediaBrixSettings MediaBrixSettings::read() {
    // In the short form the whole setting is the id, and the other fields keep their defaults.
    if (!sub("appID"))
        return {.appId = ALSettings::getSetting("mbr")};
    // Here each field is given explicitly, so a missing entry leaves it null rather than at its
    // default. Without "mode", for example, no zone is loaded.
    return {.appId = sub("appID"),
            .title = sub("achievementText"),
            .rewardText = sub("rewardText"),
            .rescueTitle = subOr("helpTitle", sub("achievementText")),
            .rescueText = subOr("helpText", sub("rewardText")),
            .mode = sub("mode")};
}

ValueMap MediaBrixSettings::variables(const Text& heading, const Text& achievement,
                                      const Text& reward) const {
    return {{"title", heading},
            {"optinbuttonText", "Watch Now!"},
            {"enticeText", "Just watch this short video for "},
            {"rescueTitle", rescueTitle},
            {"loadingText", "Loading"},
            {"achievementText", achievement},
            {"rewardText", reward},
            {"useMBbutton", "true"}};
}

} // namespace qfgamewrapper
