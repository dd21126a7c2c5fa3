/*
 * Logs the link without its protocol as a stat, then lets the overridable open act on it.
 */
#include "qfgamewrapper/urlHandlers/StandardURLHandler.h"

#include "bridges/apis/QFGameDataAPI.h"

namespace qfgamewrapper {

using bridges::QFGameDataAPI;

void StandardURLHandler::handleURL(const SimpleURL& url) {
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_HANDLE_URL, url.rest);
    open(url);
}

} // namespace qfgamewrapper
