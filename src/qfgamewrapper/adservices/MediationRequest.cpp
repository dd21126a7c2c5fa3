#include "qfgamewrapper/adservices/MediationRequest.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Real answers name a few networks; this keeps the lists built from one small.
constexpr std::size_t maxReplyBytes = 64 << 10;

} // namespace

void askMediationServer(Owner& owner, const std::string& heading, const std::string& path,
                        ResponseHandler onDone) {
    const std::string baseURL = bridges::QFGameDataAPI::baseURL();
    if (baseURL.empty())
        return;
    textDebug(heading + baseURL + path);
    fetch(owner, {.url = baseURL + path, .maxBytes = maxReplyBytes}, std::move(onDone));
}

} // namespace qfgamewrapper
