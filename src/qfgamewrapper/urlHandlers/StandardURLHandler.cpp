#include "qfgamewrapper/urlHandlers/StandardURLHandler.h"

namespace qfgamewrapper {

void StandardURLHandler::handleURL(const SimpleURL& url) {
    open(url);
}

} // namespace qfgamewrapper
