#pragma once

#include "platform/base/Value.h"
#include "platform/events/Owner.h"

namespace qfgamewrapper {

/// The server's word on how often each network gets an interstitial.
class NetworkWeights : private platform::Owner {
public:
    using IsActive = std::function<bool(const std::string& network)>;

    /// A network that is not active when the reply arrives is never drawn.
    explicit NetworkWeights(IsActive networkActive) : networkActive(std::move(networkActive)) {}

    /// Until the server has answered, every draw gives the primary network.
    void requestWeights();

    /// "all" asks for a uniform pick among the adapters.
    const std::string& primaryNetwork() const { return networkMode; }
    /// Draws a name, which may be that of no adapter.
    std::string selectNetwork() const;

private:
    /// One entry for each unit of weight; absent while it is not in use.
    using WeightList = std::optional<std::vector<std::string>>;

    bool read(const platform::Value& reply);
    bool readList(const platform::Value& entries, WeightList& list, const std::string& label) const;
    std::vector<std::string> buildWeightArray(const platform::ValueList& entries) const;

    IsActive networkActive;
    std::string networkMode = "admob";
    bool weightsReady = false;
    WeightList privateWeights;
    WeightList defaultWeights;
};

} // namespace qfgamewrapper
