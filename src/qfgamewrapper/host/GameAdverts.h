#pragma once

#include "platform/base/Geometry.h"
#include "platform/events/Object.h"

#include <string>

namespace qfgamewrapper {

class GameWrapper;
class InGameAd;

/// The adverts that the running game asks for.
class GameAdverts {
public:
    explicit GameAdverts(GameWrapper& host) : host(host) {}

    /// An interstitial.
    void showAdvertisement(const std::string& location = {});

    /// At a point of the game, in place of the last one.
    void showHouseAdvert(platform::Point position);
    void showNextAd();
    void removeHouseAdvert();

    /// Removes the house advert, and the functions that the game has left with the rewarded manager.
    void forgetGame();

private:
    /// The interstitial that comes with a house advert where the build asks for that, but not too often.
    void accompanyHouseAdvert();

    GameWrapper& host;
    platform::Ref<InGameAd> inGameAd;
    /// Milliseconds since the app started; early enough at first for the first request to pass.
    double lastAdShown = -50'000;
};

} // namespace qfgamewrapper
