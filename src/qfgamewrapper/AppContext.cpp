/*
 * Holds what one store needs and opens links to other apps through that store's handler.
 * Construction derives the advert addresses from the platform's name and starts loading the direct
 * links, which `openDirectLink` then searches. A failed load or parse is reported and leaves the
 * context usable without those links.
 */
#include "qfgamewrapper/AppContext.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/net/Fetch.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/urlHandlers/StandardURLHandler.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::QFGameDataAPI;

namespace {

constexpr auto directLinksFile = "directLinks.xml";

} // namespace

AppContext::AppContext(Profile profile)
    : platform(profile.platform),
      urlHandler(profile.urlHandler ? std::move(profile.urlHandler) : std::make_unique<StandardURLHandler>()),
      defaultDirectLink(std::move(profile.defaultDirectLink)), useMoreGames(profile.useMoreGames),
      testing(profile.testing), moreGamesBaseURL(Application::current().service("moreGamesBaseURL")),
      addsReferrer(profile.addsReferrer) {
    remainingSetup();
}

void AppContext::remainingSetup() {
    inGameAdURL = Application::current().service("webBaseURL") + "selector/ads/?d=" + getPlatformName();
    localAdURL = "ads/adverts-" + getPlatformName() + ".xml";
    // Runs last in the constructor, when the members that the callback reads, such as `platform`
    // and `addsReferrer`, are already set.
    load(*this, directLinksFile, [this](const Response& file) {
        if (file.ok())
            return readDirectLinks(file.body);
        reportProblem(file.error);
        textDebug("Error loading direct link XML.");
    });
}

void AppContext::readDirectLinks(const std::string& document) {
    textDebug("links loaded");
    // Worked out once and added to every link; it stays empty for stores that take no referrer.
    const std::string ending = addsReferrer ? referrer() : "";
    try {
        // Only elements named after this platform count, so links listed for other stores are
        // skipped.
        for (const XmlElement& store :
             XmlElement::parse(document, directLinksFile).children(getPlatformName())) {
            for (const XmlElement& link : store.children("link"))
                directLinks.push_back({link.attribute("name"), link.attribute("uri") + ending});
        }
    } catch (const FileError& error) {
        reportProblem(error.what());
        textDebug("Could not parse direct link xml data.");
    }
}

bool AppContext::openDirectLink(const std::string& packageName) const {
    const auto link = std::ranges::find(directLinks, packageName, &AppPurchasePageLinks::packageName);
    if (link == directLinks.end())
        return false;
    // Logged after the lookup has succeeded, so a package without a link adds nothing to the
    // statistic.
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    textDebug("uri:" + link->url);
    openLink(link->url);
    return true;
}

std::string AppContext::referrer() {
    // Starts with "&", so the link it is added to must already have a query. "%3D" is an encoded
    // "=", which keeps the source inside the referrer value.
    return "&referrer=utm_source%3D" + ALSettings::applicationId();
}

} // namespace qfgamewrapper
