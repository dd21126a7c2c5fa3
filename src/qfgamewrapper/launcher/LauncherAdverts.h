#pragma once

#include "qfgamewrapper/adservices/house/InGameAd.h"

namespace qfgamewrapper {

class AppController;

/// The house adverts in the slots of the launcher's present page.
class LauncherAdverts {
public:
    explicit LauncherAdverts(AppController& controller) : controller(controller) {}

    /// `type` is what the selector is told in place of a game.
    void showIn(const platform::Node& slot, const std::string& type);
    /// Of the last slot.
    void showNextAd();

    /// While a game runs.
    void hide();
    /// With the next advert.
    void restore();
    void shutDownAd();

private:
    AppController& controller;
    std::vector<platform::Ref<InGameAd>> banners;
};

} // namespace qfgamewrapper
