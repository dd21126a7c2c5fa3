/*
 * Turns the sub-settings of "qrv" into calls on the Tessel bridge. Each advert kind stays off
 * unless its include switch says so, and a kind that is on gets its keyword filter before its
 * automatic mode. The call that reports the setup as complete comes last, and is made even when no
 * kind was included.
 */
#include "qfgamewrapper/adservices/tessel/TesselSetup.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::Tessel;

namespace {

Tessel::Text setting(std::string_view name) {
    return ALSettings::getSubSetting("qrv", name);
}

bool includes(const std::string& switchName) {
    // The match is exact: a missing setting, "TRUE" or "1" leaves the kind off.
    const bool included = setting(switchName) == "true";
    if (included)
        textDebug("RewardAdManagerTessel::" + switchName);
    return included;
}

} // namespace

void setUpRewardedAds(Tessel& tessel) {
    const auto filter = [&](Tessel::Kind kind, const Tessel::Text& filterName,
                            const std::string& settingName) {
        // Without keywords there is no filterAds call, so the kind goes unfiltered.
        if (const Tessel::Text keywords = setting(settingName)) {
            textDebug("RewardAdManagerTessel::" + settingName + " - " + *keywords);
            tessel.filterAds(kind, filterName, *keywords);
        }
    };
    const bool useGameGUI = setting("customUI") == "true";
    if (useGameGUI)
        textDebug("RewardAdManagerTessel::useCustomUI");

    if (includes("includeSuccess")) {
        filter(Tessel::Kind::Success, {}, "successFilter");
        tessel.setSuccessAdsAutoMode(setting("successTitle"), setting("successText"), useGameGUI);
    }
    if (includes("includeHelper")) {
        filter(Tessel::Kind::Helper, {}, "helperFilter");
        tessel.setHelperAdsAutoMode(setting("helperTitle"), "Reward:", setting("helperText"), "OK",
                                    useGameGUI);
    }
    if (includes("includeNeutral")) {
        filter(Tessel::Kind::Neutral, firstNeutralFilter, "neutralFilter");
        tessel.setNeutralAdsAutoMode(setting("neutralTitle"), setting("neutralText"), useGameGUI);
    }
    // This only adds a filter to the Neutral kind. The title, the text and the choice of GUI are
    // sent by the block above.
    if (includes("includeSecondNeutral"))
        filter(Tessel::Kind::Neutral, "secondNeutral", "secondNeutralFilter");
    tessel.rewardedAdSetupComplete();
}

} // namespace qfgamewrapper
