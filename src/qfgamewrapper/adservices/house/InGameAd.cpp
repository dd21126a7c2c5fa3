/*
 * Loads a feed of adverts, builds a rotator from its rows inside a container fitted to the stage,
 * and puts that container on the stage if the banner is still wanted. A feed that fails or has no
 * rows leads to one load of the packaged feed. `visible` carries the wish to show across the wait,
 * so hiding works before anything has arrived.
 */
#include "qfgamewrapper/adservices/house/InGameAd.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/base/Error.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/StageLayout.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::QFGameDataAPI;

namespace {

/// Just above the game or the launcher, and so beneath every panel.
constexpr std::size_t stageIndex = 1;
/// Every row of a feed starts a download.
constexpr std::size_t maxFeedBytes = 64 << 10;

} // namespace

InGameAd::InGameAd(Stage& stage, const AppContext& context, std::string gameId)
    : stage(stage), context(context), gameId(std::move(gameId)) {}

void InGameAd::loadAndShowAd(Point position) {
    if (disposed)
        return;
    hideAd();
    // A feed still on its way from an earlier call would otherwise add its rotator to the new
    // container.
    cancelCallbacks();
    container = make<Container>();
    fitPanelToStage(*container);
    // This needs the scale that fitting has just set: at a scale of 2, the point (10, 20) becomes
    // (20, 40).
    container->setPosition({position.x * container->scaleX(), position.y * container->scaleY()});
    visible = true;
    if (!context.useMoreGames)
        return loadPackagedFeed();
    fetch(*this, {.url = withQuery(context.inGameAdURL, {{"g", gameId}}), .maxBytes = maxFeedBytes},
          [this](const Response& feed) { onFeed(feed, context.inGameAdURL); });
}

void InGameAd::loadPackagedFeed() {
    load(*this, context.localAdURL, [this](const Response& feed) {
        if (!feed.ok() && loadingLocal)
            reportProblem(FileError(context.localAdURL, feed.error).what());
        onFeed(feed, context.localAdURL);
    });
}

void InGameAd::onFeed(const Response& feed, const std::string& source) {
    if (!feed.ok()) {
        if (!loadingLocal)
            log("[ERROR] could not load ad from server. We will load local version.:" + feed.error,
                LogFunction::errorLevel);
        return fallBack();
    }
    log("Ad Loaded successfully.");
    // Malformed XML ends the event here, which reports it.
    const std::vector<XmlElement> rows = XmlElement::parse(feed.body, source).children("advert");
    if (rows.empty())
        fallBack();
    else
        showAdverts(rows);
}

void InGameAd::fallBack() {
    // The flag is set before the load starts, so a packaged feed that fails or is empty comes back
    // here and stops instead of loading itself forever.
    if (!std::exchange(loadingLocal, true))
        loadPackagedFeed();
}

void InGameAd::showAdverts(const std::vector<XmlElement>& rows) {
    log("Creating ad rotator..");
    adRotator = container->add<AdvertRotator>(rows, *context.urlHandler, gameId);
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_ADVERT_VIEW);
    // If the banner was hidden during the wait, the rotator is ready but stays off the stage until
    // `showAd`.
    if (visible)
        showAd();
}

void InGameAd::showAd() {
    visible = !disposed;
    if (container)
        stage.addChildAt(container, stageIndex);
}

void InGameAd::hideAd() {
    visible = false;
    if (container)
        container->removeFromParent();
}

void InGameAd::showNextAd() {
    if (adRotator)
        adRotator->nextAdvert();
}

void InGameAd::shutdownAd() {
    // A banner that was never started is left usable, since `disposed` is not set on this path.
    if (!container)
        return;
    hideAd();
    cancelCallbacks();
    container.reset();
    disposed = true;
    if (const Ref<AdvertRotator> rotator = std::move(adRotator))
        rotator->dispose();
}

} // namespace qfgamewrapper
