/*
 * Launches the Nabi store with the rest of a nabidetails link; links with another protocol, or
 * none, go to the system.
 */
#include "qfgamewrapper/urlHandlers/NabiURLHandler.h"

#include "bridges/wrappertools/WrapperTools.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

void NabiURLHandler::open(const SimpleURL& url) {
    if (url.protocol != "nabidetails")
        return openInSystem(url);
    textDebug("opening package:" + url.rest);
    bridges::WrapperTools::launchNabiStore(url.rest);
}

} // namespace qfgamewrapper
