/*
 * Turns one feed row into a tappable picture. Construction starts the load, the reply puts a
 * bitmap into the container, and a tap logs the advert's id before its link goes to the URL
 * handler. A picture that is refused or fails to load is reported and leaves the container empty.
 */
#include "qfgamewrapper/adservices/house/Advert.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Files.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

using namespace platform;

using bridges::QFGameDataAPI;

namespace {

/// Feeds come from a server, which has no business with the rest of the disk.
bool mayLoad(const std::string& address) {
    // An address passes as a web address or as a path without a scheme that stays inside the
    // folder. Any other scheme, such as `file:`, fails the second half as well.
    return isWebAddress(address) || (schemeOf(address).empty() && staysInsideFolder(address));
}

} // namespace

Advert::Advert(const XmlElement& row, IURLHandler& urlHandler, std::string gameId)
    : id(row.attribute("id")), imageUrl(row.attribute("imageUrl")), link(row.attribute("link")),
      gameId(std::move(gameId)), urlHandler(urlHandler) {
    setHandCursor(true);
    click.connect(*this, [this] { followLink(); });
    loadImage();
}

void Advert::loadImage() {
    if (!mayLoad(imageUrl))
        return reportProblem(FileError(imageUrl, "not an address for an advert's picture").what());
    load(*this, imageUrl, [this](const Response& reply) {
        if (reply.ok())
            showImage(reply.body);
        else
            reportProblem(FileError(imageUrl, reply.error).what());
    });
}

void Advert::showImage(const std::string& file) {
    add<Bitmap>(Picture::decode(file, imageUrl), Smoothing::On)->setScale(ALSettings::getNumber("ads", 1));
}

void Advert::followLink() {
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_ADVERT_FOLLOW, id);
    urlHandler.handleURL(SimpleURL::parseString(link));
}

} // namespace qfgamewrapper
