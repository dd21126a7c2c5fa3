/*
 * Fetches an ad module, checks it, loads it and passes its events on to the game. Control runs
 * from `create` through `download` and `verify` to `onLoadingComplete`, and `state` records how
 * far it has come. Joining the stage is a separate path: `setupStage` may run before or after
 * loading ends, so both paths call `attachAdModule`.
 */
#include "framework/externalAPIs/ExternalQRVAdsAPI.h"

#include "framework/externalAPIs/QRVAdModule.h"
#include "framework/playerUnique/GameModule.h"
#include "platform/Application.h"
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/net/Fetch.h"

namespace framework {

using namespace platform;

namespace {

/// Takes a node that lies outside the module's own tree off the display when the module is unloaded.
struct Guest {
    Weak<Node> node;

    ~Guest() {
        if (node)
            node->removeFromParent();
    }
};

} // namespace

Ref<ExternalQRVAdsAPI> ExternalQRVAdsAPI::create(Container* parent, std::string gameID) {
    auto created = make<ExternalQRVAdsAPI>();
    // A further instance is returned before anything is connected, so it stays in `Loading` and
    // ignores calls for popups.
    if (apiLoaded())
        return created;

    setReference(*created);
    statics<Guest>().node = created.get();
    created->gameId = std::move(gameID);
    created->download();
    // Connected before `addChild`, so that a parent already on the stage triggers `setupStage`.
    created->addedToStage.connect(*created, [self = created.get()] { self->setupStage(); });
    if (parent)
        parent->addChild(created);
    return created;
}

std::string_view ExternalQRVAdsAPI::status() const {
    // The names must keep the order of `Status`, whose value is the index.
    constexpr std::array names{"Loading", "Downloading", "Ready", "Failed", "Disabled"};
    return names[static_cast<std::size_t>(state)];
}

// Only `Ready` can be disabled, so that `enable` cannot make a failed or unfinished load look
// ready.
void ExternalQRVAdsAPI::disable() {
    if (state == Status::Ready)
        state = Status::Disabled;
}

void ExternalQRVAdsAPI::enable() {
    if (state == Status::Disabled)
        state = Status::Ready;
}

void ExternalQRVAdsAPI::showAdPopup(const std::string& format, double firstNumber, double secondNumber) {
    if (state == Status::Ready)
        adModule->showAdPopup(format, firstNumber, secondNumber);
}

void ExternalQRVAdsAPI::download() {
    const Application& app = Application::current();
    // The parts are joined as they are, so the configured base and folder must bring their own
    // slashes.
    const std::string address =
        app.service("qrvAdsBaseURL") + app.service("qrvAdsFolder") + "QRVAds." + std::string(version);
    if (schemeOf(address) != "https")
        return fail(address, "the connection would not be secure");

    state = Status::Downloading;
    fetch(*this, {address}, [this, address](const Response& response) {
        response.ok() ? verify(address, response.body) : fail(address, response.error);
    });
}

void ExternalQRVAdsAPI::verify(const std::string& address, const Bytes& file) {
    // The digest is compared before a loader exists, so a file that does not match is never
    // loaded. Upper case in the configured digest makes no difference.
    if (sha256Hex(file) != toLower(Application::current().service("qrvAdsDigest")))
        return fail(address, "its digest is not the configured one");

    loader = make<ModuleLoader>();
    // The confinement and both listeners are in place before `loadBytes` starts the loading.
    loader->confineTo(QRVAdModule::registerClass);
    loader->failed.connect(*this, [this] { state = Status::Failed; });
    loader->completed.connect(*this, [this, address] {
        // The cast gives null for content of another class, which then counts as a failure.
        adModule = dynamic_cast<QRVAdModule*>(loader->content().get());
        adModule ? onLoadingComplete() : fail(address, "not an ad module");
    });
    loader->loadBytes(file, address);
}

void ExternalQRVAdsAPI::fail(const std::string& address, std::string_view reason) {
    state = Status::Failed;
    reportProblem(FileError(address, reason).what());
}

void ExternalQRVAdsAPI::onLoadingComplete() {
    state = Status::Ready;
    // Connected before `init`, so that an event reported during it is passed on too.
    adModule->reported.connect(*this, [this](std::string_view type) { forward(type); });
    attachAdModule();
    adModule->init(stage(), referrer, gameId);
}

void ExternalQRVAdsAPI::setupStage() {
    // Ends the connection from an earlier stay on the stage; otherwise one resize would be handled
    // twice.
    resizing.cancel();
    resizing = stage()->resized.connect(*this, [this] { resizeStage(); });
    displaySize = stage()->size();
    if (const Ref<Module>& file = GameModule::current().file)
        referrer = file->address();
    if (adModule)
        attachAdModule();
}

void ExternalQRVAdsAPI::resizeStage() {
    if (state != Status::Ready || !stage())
        return;
    displaySize = stage()->size();
    adModule->setComponentSize(displaySize);
}

// The ad module shows as this node's child, with this node on top of its parent, so that both can leave the
// display tree together.
void ExternalQRVAdsAPI::attachAdModule() {
    adModule->setComponentSize(displaySize);
    addChild(loader);
    if (parent())
        parent()->bringToFront(*this);
}

void ExternalQRVAdsAPI::forward(std::string_view type) {
    const std::pair<std::string_view, const Callback<void()>&> callbacks[] = {
        {EVT_NETWORKING_ERROR, onNetworkingError},
        {EVT_API_READY, onApiReady},
        {EVT_AD_LOADED, onAdLoaded},
        {EVT_AD_SHOWN, onAdShown},
        {EVT_AD_CLICKED, onAdClicked},
        {EVT_AD_CLOSED, onAdClosed},
        {EVT_AD_LOADING_ERROR, onAdLoadingError},
    };
    for (const auto& [each, callback] : callbacks) {
        if (each == type)
            callback();
    }
    // A type missing from the table still reaches listeners under its name. `event` makes an empty
    // signal for a name not yet used.
    event(type).emit();
}

} // namespace framework
