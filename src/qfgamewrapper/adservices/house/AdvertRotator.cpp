/*
 * Builds one advert per row up front and keeps at most one of them as its child, swapping it on
 * each change. Without rows it stays empty, and every step is a no-op.
 */
#include "qfgamewrapper/adservices/house/AdvertRotator.h"

#include "platform/base/Log.h"

namespace qfgamewrapper {

using namespace platform;

AdvertRotator::AdvertRotator(const std::vector<XmlElement>& rows, IURLHandler& urlHandler,
                             const std::string& gameId) {
    for (const XmlElement& row : rows)
        adverts.push_back(make<Advert>(row, urlHandler, gameId));
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
    if (adverts.empty())
        return;
    const int count = static_cast<int>(adverts.size());
    // With three adverts, -1 gives 2 and 3 gives 0.
    currentIndex = index < 0 ? count - 1 : index < count ? index : 0;
    removeChildren();
    addChild(adverts[static_cast<std::size_t>(currentIndex)]);
}

void AdvertRotator::dispose() {
    trace("disposing ad rotator");
    removeFromParent();
    removeChildren();
    adverts.clear();
    currentIndex = 0;
}

} // namespace qfgamewrapper
