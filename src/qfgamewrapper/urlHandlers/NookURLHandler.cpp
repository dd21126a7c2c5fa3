/*
 * Passes the rest of a nookdetails link to the store extension's showShopPage and leaves other
 * links to the system.
 */
#include "qfgamewrapper/urlHandlers/NookURLHandler.h"

namespace qfgamewrapper {

void NookURLHandler::open(const SimpleURL& url) {
    if (url.protocol == "nookdetails")
        store.tryCall("showShopPage", {url.rest});
    else
        openInSystem(url);
}

} // namespace qfgamewrapper
