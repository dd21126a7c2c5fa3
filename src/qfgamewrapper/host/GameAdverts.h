#pragma once

#include <string>

namespace qfgamewrapper {

class GameWrapper;

/// The adverts that the running game asks for.
class GameAdverts {
public:
    explicit GameAdverts(GameWrapper& host) : host(host) {}

    /// An interstitial.
    void showAdvertisement(const std::string& location = {});
    /// The interstitial that comes with a house advert where the build asks for that, but not too often.
    void accompanyHouseAdvert();

private:
    GameWrapper& host;
    /// Milliseconds since the app started; early enough at first for the first request to pass.
    double lastAdShown = -50'000;
};

} // namespace qfgamewrapper
