/*
 * Asks the server for two lists of weighted networks and expands each weight into that many copies
 * of the name, so that a uniform pick follows the weights. A draw tries the app's own list first
 * and moves to the list for all apps when that one is empty, absent or yields the "default" entry.
 * Until a reply has been read in full, draws return the primary network.
 */
#include "qfgamewrapper/adservices/interstitial/NetworkWeights.h"

#include "bridges/tavi/TAVI.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/adservices/MediationRequest.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// Bounds the copies per entry, so a huge weight in a reply cannot fill the memory.
constexpr int maxWeight = 100;
/// The entry of the app's own list that hands the draw on to the list for all apps.
constexpr auto defaultEntry = "default";

std::string requestPath() {
    return withQuery("api/network", {{"c", QFGameWrapper::ctx().getPlatformName()},
                                     {"o", QFGameWrapper::ORIENTATION()},
                                     {"p", ALSettings::applicationId()},
                                     {"d", bridges::TAVI::getTAVI().value_or("")}});
}

std::string selected(std::string name) {
    textDebug("selected:" + name);
    return name;
}

std::string draw(const std::vector<std::string>& list) {
    const std::size_t index = randomIndex(list.size());
    textDebug(fmt::format("Picking: {} out of:{}", index, list.size()));
    // An empty list gives an empty name instead of reading past its end.
    return list.empty() ? "" : list[index];
}

} // namespace

void NetworkWeights::requestWeights() {
    askMediationServer(*this, "ad provider request:", requestPath(), [this](const Response& reply) {
        if (!reply.ok())
            return textDebug("error receiving json data");
        textDebug("Ad Network jsonReady." + reply.body);
        // A body that is not JSON becomes an empty value, which `read` refuses because it is not a
        // map.
        weightsReady = read(parseJson(reply.body).value_or(Value()));
        if (weightsReady)
            textDebug("Network mode is:" + networkMode);
        else
            trace("error getting needed information from json data");
    });
}

bool NetworkWeights::read(const Value& reply) {
    if (!reply.isMap())
        return false;
    // Stored before the lists are checked, so the reply's primary network holds even if a list is
    // then refused and draws keep returning it.
    networkMode = reply["network"].textView();
    return readList(reply["packageNetworkWeights"], privateWeights, "Private") &&
           readList(reply["defaultNetworkWeights"], defaultWeights, "Default");
}

bool NetworkWeights::readList(const Value& entries, WeightList& list, const std::string& label) const {
    // A missing list is acceptable and leaves the stored one as it was; a value of another type
    // fails the whole reply.
    if (!entries.isList())
        return entries.isAbsent();
    list = buildWeightArray(entries.asList());
    textDebug(fmt::format("{} Weights Count:{}", label, list->size()));
    textDebug(label + " Network Selection:" + join(*list, ","));
    return true;
}

std::vector<std::string> NetworkWeights::buildWeightArray(const ValueList& entries) const {
    std::vector<std::string> list;
    for (const Value& entry : entries) {
        const std::string name(entry["network"].textView());
        // The "default" entry names no adapter, so it has to bypass the check or it would never
        // reach the list.
        if (name != defaultEntry && !networkActive(name))
            continue;
        const double weight = entry["weight"].toNumber();
        // A weight of 3 adds three copies, 2.5 also adds three, 250 adds 100, and zero or less
        // adds none.
        for (int unit = 0; unit < weight && unit < maxWeight; ++unit)
            list.push_back(name);
    }
    return list;
}

std::string NetworkWeights::selectNetwork() const {
    if (!weightsReady) {
        textDebug("We haven't gotten our network weights yet. We default to Admob.");
        return networkMode;
    }
    textDebug("selectNetwork()");
    std::string name = networkMode;
    if (privateWeights && !privateWeights->empty()) {
        textDebug("looking in package specific list.");
        name = draw(*privateWeights);
        // If the list holds "default" once and another name three times, about one draw in four
        // goes on to the list for all apps.
        if (name != defaultEntry)
            return selected(name);
    }
    if (!defaultWeights)
        return name;
    textDebug("looking in default list.");
    return selected(draw(*defaultWeights));
}

} // namespace qfgamewrapper
