#pragma once

#include "qfgamewrapper/adservices/house/Advert.h"

namespace qfgamewrapper {

/// Shows a feed's adverts one at a time, starting with the first. All their pictures load at once.
class AdvertRotator final : public platform::Container {
public:
    AdvertRotator(const std::vector<platform::XmlElement>& rows, IURLHandler& urlHandler,
                  const std::string& gameId);

    /// Below 0 is the last, and past the end the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(currentIndex + 1); }
    void previousAdvert() { showAdvert(currentIndex - 1); }
    void dispose();

private:
    std::vector<platform::Ref<Advert>> adverts;
    int currentIndex = 0;
};

} // namespace qfgamewrapper
