#include "qfgamewrapper/startup/GameDataSetup.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "bridges/extensions/ReferralExtension.h"
#include "bridges/tavi/TAVI.h"
#include "qfgamewrapper/ALSettings.h"

namespace qfgamewrapper {

using namespace bridges;

namespace {

/// Lets the server pair the device identifier with the referral extension's, which requests carry.
constexpr int deviceIdentifierStat = 36;

} // namespace

void startGameData(const std::string& platformName) {
    QFGameDataAPI::init(ALSettings::applicationId(), ReferralExtension::getDeviceID().value_or(""),
                        platformName, ALSettings::is("mod", "multi"));
    QFGameDataAPI::logStat(deviceIdentifierStat, TAVI::getTAVI().value_or(""));
}

} // namespace qfgamewrapper
