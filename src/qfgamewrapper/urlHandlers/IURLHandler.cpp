/*
 * Gives the store handlers a shared way to pass a link on to the system.
 */
#include "qfgamewrapper/urlHandlers/IURLHandler.h"

#include "platform/Application.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

void IURLHandler::openInSystem(const SimpleURL& url) {
    // The protocol decides which app opens a link.
    if (url.protocol)
        Application::current().openUrl(url.toString());
    else
        textDebug("Not opening a link without a protocol:" + url.rest);
}

} // namespace qfgamewrapper
