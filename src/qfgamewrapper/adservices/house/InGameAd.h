#pragma once

#include "platform/display/Stage.h"
#include "platform/net/Fetch.h"
#include "qfgamewrapper/LogFunction.h"
#include "qfgamewrapper/adservices/house/AdvertRotator.h"

namespace qfgamewrapper {

class AppContext;

/// A banner of our own adverts over a game or the launcher. Its feed comes from the advert selector, or else
/// from the app's folder.
class InGameAd final : public platform::Object {
public:
    /// `gameId` tells the selector who is asking.
    InGameAd(platform::Stage& stage, const AppContext& context, std::string gameId);

    /// At a point of the authored canvas. Nothing shows until the feed has arrived.
    void loadAndShowAd(platform::Point position);
    void showAd();
    /// Also holds back a feed that is still on its way.
    void hideAd();
    void showNextAd();
    /// Ends a banner that `loadAndShowAd` has started, for good.
    void shutdownAd();

    LogFunction log;

private:
    void loadPackagedFeed();
    void onFeed(const platform::Response& feed, const std::string& source);
    void fallBack();
    void showAdverts(const std::vector<platform::XmlElement>& rows);

    platform::Stage& stage;
    const AppContext& context;
    std::string gameId;
    platform::Ref<platform::Container> container;
    platform::Ref<AdvertRotator> adRotator;
    /// Whether the packaged feed has been asked for as the fallback, which happens once.
    bool loadingLocal = false;
    bool visible = false;
    bool disposed = false;
};

} // namespace qfgamewrapper
