/*
 * Launches an appplace link as a view intent, whole and with its protocol; links with another
 * protocol, or none, go to the system.
 */
#include "qfgamewrapper/urlHandlers/SnappCloudURLHandler.h"

#include "bridges/android/AndroidOS.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

void SnappCloudURLHandler::handleURL(const SimpleURL& url) {
    if (url.protocol != "appplace")
        return openInSystem(url);
    bridges::AndroidOS::launchViewIntent(url.toString());
    textDebug(url.toString());
}

} // namespace qfgamewrapper
