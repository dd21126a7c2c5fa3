/*
 * Three separate start-up steps, steered by settings and by what the device supports. Overlays are
 * registered from a list, the audio extension is created where it has a context, and game services
 * are added as providers to the shared GameServicesManager. Creating the extension or a service
 * runs inside guarded(), so that one failure does not keep the next from starting.
 */
#include "qfgamewrapper/startup/PlayerServices.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/GameWrapper.h"
#include "qfgamewrapper/gameservices/AmazonGameCircleService.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"
#include "qfgamewrapper/gameservices/GooglePlayGameService.h"
#include "qfgamewrapper/gameservices/LootsieService.h"
#include "qfgamewrapper/gameservices/SessionMService.h"
#include "qfgamewrapper/overlays/OverlayManager.h"
#include "qfgamewrapper/startup/NotificationPolls.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// A type of its own lets statics() keep one shared bridge for this extension.
struct AudioExtension : bridges::ExtensionBridge {
    AudioExtension() : ExtensionBridge(audioExtensionId) {}
};

/// `create` may give null, where the device has no use for the service.
void startService(std::string_view setting, const std::string& className,
                  const std::function<Ref<IGameServicesAPI>()>& create) {
    // Only the presence of the setting counts here, not its value.
    if (!ALSettings::has(setting))
        return;
    guarded("Error creating " + className, [&] {
        if (auto service = create())
            GameServicesManager::addProvider(std::move(service));
    });
}

} // namespace

void registerOverlays() {
    // The same test that stops the notification polls, so overlays and polls are handed over
    // together.
    if (tesselHandlesPromotions())
        return textDebug("Skipping overlays, using tessel");
    if (const auto entries = ALSettings::getSetting("ovr")) {
        textDebug("Setting up game overlays");
        for (const std::string& entry : split(*entries, ";"))
            OverlayManager::registerOverlay(entry);
    }
}

void startAudioExtension() {
    textDebug("Testing for the audio extension.");
    auto& audio = statics<AudioExtension>();
    // Without a context there is nothing to call, so "create" is not tried.
    if (!audio.context())
        return textDebug("The audio extension is not supported.");
    textDebug("The audio extension is supported.");
    textDebug("Creating the audio extension.");
    guarded(
        "Error creating the audio extension:", [&] { audio.call("create"); }, ErrorMessage::Appended);
}

void startGameServices(GameWrapper& host) {
    // Set before any service starts and whatever the settings say, so the host has a manager even
    // with no providers.
    host.gameServicesAPI = &GameServicesManager::getInstance();
    startService("lts", "LootsieService", make<LootsieService>);
    startService("sem", "SessionMService", SessionMService::create);
    startService("goo", "GooglePlayGameService", make<GooglePlayGameService>);
    startService("agc", "AmazonGameCircleService", make<AmazonGameCircleService>);
}

} // namespace qfgamewrapper
