#pragma once

#include "platform/modules/DynamicObject.h"
#include "qfgamewrapper/host/Arguments.h"

namespace qfgamewrapper {

class GameWrapper;

/// The host as games see it, their `wrapperAPI`: each of its services under the name that they call.
class CallsByName final : public platform::DynamicObject {
public:
    explicit CallsByName(GameWrapper& host);

private:
    /// `service` takes `Arguments` or nothing, and gives what a `Value` can hold or nothing.
    template <class Service>
    void offer(const std::string& name, Service service);

    void offerAppServices();
    void offerDeviceServices();
    void offerGameDataServices();
    void offerCoinsServices();
    void offerScoreServices();
    void offerSharingServices();
    void offerAdvertServices();
    void offerRewardServices();
    void offerRetiredServices();

    GameWrapper& host;
};

} // namespace qfgamewrapper
