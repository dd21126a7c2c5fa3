/*
 * Keeps one house advert for each slot filled on the launcher's page. Hiding keeps the adverts for
 * restore(), whereas shutting down drops them, so the next page starts with an empty list.
 */
#include "qfgamewrapper/launcher/LauncherAdverts.h"

#include "platform/base/Numbers.h"
#include "qfgamewrapper/AppController.h"

namespace qfgamewrapper {

using namespace platform;

void LauncherAdverts::showIn(const Node& slot, const std::string& type) {
    // A copy of the reference, so it stays valid should the list grow.
    const auto banner = banners.emplace_back(make<InGameAd>(controller.stage, controller.context, type));
    banner->log = controller.log;
    banner->loadAndShowAd({roundHalfUp(slot.x()), roundHalfUp(slot.y())});
}

void LauncherAdverts::showNextAd() {
    if (!banners.empty())
        banners.back()->showNextAd();
}

void LauncherAdverts::hide() {
    for (const auto& banner : banners)
        banner->hideAd();
}

void LauncherAdverts::restore() {
    showNextAd();
    for (const auto& banner : banners)
        banner->showAd();
}

void LauncherAdverts::shutDownAd() {
    // The list is emptied first, so the loop runs over a list that nothing else can reach.
    for (const auto& banner : std::exchange(banners, {}))
        banner->shutdownAd();
}

} // namespace qfgamewrapper
