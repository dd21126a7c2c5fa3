#pragma once

#include "qfgamewrapper/overlays/XMLOverlay.h"

namespace qfgamewrapper {

/// The promotion overlays of the run, and the actions that their documents can name.
class OverlayManager : private platform::Owner {
public:
    OverlayManager();
    static OverlayManager& getInstance();

    /// An entry of the setting "ovr": "name" or "name,vertical,horizontal". Its movie starts loading.
    static void registerOverlay(const std::string& entry);
    /// Shows the overlays that are visible on `location`, and takes the others down.
    static void checkOverlaysWithGameLocation(const std::string& location);
    static bool hasOverlayFor(const std::string& location);
    /// The app has come back to the foreground, which changes no overlay.
    static void onActivate() {}

    // The actions "rewardedVideoSuccess" and "rewardedVideoFail", for the rewarded-video manager.
    platform::Signal<> rewardedVideoSucceeded;
    platform::Signal<> rewardedVideoFailed;

private:
    void closeOverlay(const std::string& name);

    std::vector<platform::Ref<XMLOverlay>> overlays;
};

} // namespace qfgamewrapper
