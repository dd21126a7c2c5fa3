#include "qfgamewrapper/host/TestingMessage.h"

#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/GameConfig.h"
#include "qfgamewrapper/QFGameWrapper.h"

namespace qfgamewrapper {

bool describeForTesting(const std::string& description) {
    if (QFGameWrapper::ctx().platform != PlatformType::DESKTOP)
        return false;
    GameConfig::set("testingMessage", description);
    return true;
}

} // namespace qfgamewrapper
