/*
 * Runs a newsletter invitation along two paths, a menu button and a loaded movie shown as an
 * offer, which meet in `sendEmail`. The constructor makes the button and starts loading the movie,
 * and the movie's own buttons are bound once it has arrived. While the offer is up the game's
 * touch input is off, and `closeOffer` has to run to give it back.
 */
#include "qfgamewrapper/RetentionManager.h"

#include "platform/Application.h"
#include "platform/base/Numbers.h"
#include "platform/net/Url.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/assets/EmbeddedPicture.h"
#include "qfgamewrapper/tracking/TrackingManager.h"
#include "qfgamewrapper/ui/InlineCommand.h"
#include "qfgamewrapper/ui/Panels.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr auto defaultButtonY = "50";

// Ends with a line break after the colon because `sendEmail` appends the policy's address there.
constexpr auto mailBody = "Please sign me up for the Android newsletter, with news of new games and "
                          "promotions kept for subscribers.\n\n"
                          "You can unsubscribe at any time through the link in every mail.\n\n"
                          "By sending this mail you agree to receive Quillfen's hidden-object newsletter.\n\n"
                          "We never share your information. Our privacy policy:\n";

// Reads one part of the compound setting "eml"; `fallback` stands in when the lookup yields no
// value.
std::string setting(std::string_view sub, const std::string& fallback) {
    return ALSettings::getSubSetting("eml", sub).value_or(fallback);
}

} // namespace

// Without "eml" both the button and the movie loader stay null, so the static entry points test
// for that before they use them.
RetentionManager::RetentionManager() : useEmail(ALSettings::has("eml")) {
    if (!useEmail)
        return;
    emailButton = embeddedButton("emailButton.png");
    emailButton->click.connect(*this, [] {
        TrackingManager::trackCustomEvent("EmailOpenedFromMenu");
        sendEmail(Source::FromMenu);
    });
    loadSignUpMovie();
}

RetentionManager& RetentionManager::getInstance() {
    return statics<RetentionManager>();
}

// The orientation has to be known by now: before start-up it is "unknown", which does not count as
// landscape and would pick the portrait movie. Both handlers are connected before the load begins,
// so neither outcome can be missed.
void RetentionManager::loadSignUpMovie() {
    signUpMovie = make<ModuleLoader>();
    signUpMovie->completed.connect(*this, [this] { onSignUpMovieLoaded(); });
    signUpMovie->failed.connect(*this, [] { textDebug("RetentionManager: Error loading overlay"); });
    signUpMovie->load(
        FileStorage::getModulePath(isLandscape() ? "newsletterSignUp-l" : "newsletterSignUp-p"));
}

void RetentionManager::onSignUpMovieLoaded() {
    textDebug("RetentionManager: optIn Overlay load complete");
    if (Container* movie = signUpMovie->content()->asContainer())
        bindPanelButtons(
            *movie, {{"btn_signUp", InlineCommand::of("userSignUp", *this, [this] { userSignUp(); })},
                     {"btn_noThanks", InlineCommand::of("userNoThanks", *this, [this] { userNoThanks(); })}});
}

void RetentionManager::receiveGameState(const std::string& gameState) {
    textDebug("RetentionManager: received game state: " + gameState);
    const Ref<Node> button = getInstance().emailButton;
    if (button && showOnMainMenuOnly(button, gameState)) {
        fitPanelToStage(*button);
        // The setting is in canvas units, so it is multiplied by the scale that `fitPanelToStage`
        // has just set: 50 at a vertical scale of 1.5 puts the button at 75.
        button->setY(parseNumber(setting("yLocation", defaultButtonY)) * button->scaleY());
    }
}

bool RetentionManager::showEmailSignUpAd() {
    if (!getInstance().useEmail)
        return false;
    if (setting("showEmailAd", "true") == "false") {
        textDebug("RetentiondManager: Email Ad Disabled");
        return false;
    }
    // Not null here, since `useEmail` is fixed at construction and the constructor then made the
    // loader. Its content is null until the movie has loaded.
    const Ref<ModuleLoader> offer = getInstance().signUpMovie;
    if (!offer->content())
        return false;
    textDebug("RetentiondManager: showEmailSignUpAd");
    // An offer that is already up still counts as shown, but is not added or scaled a second time.
    if (!offer->isOnStage()) {
        fitPanelToStage(*offer);
        setGameTouch(GameTouch::Off);
        Application::current().stage().addChild(offer);
    }
    return true;
}

void RetentionManager::userSignUp() {
    TrackingManager::trackCustomEvent("EmailOpenedFromAd");
    sendEmail(Source::FromAd);
    closeOffer();
}

void RetentionManager::userNoThanks() {
    TrackingManager::trackCustomEvent("EmailCancelledFromAd");
    closeOffer();
}

// Takes the loader off the stage but keeps it, so the same movie can be offered again without
// another load.
void RetentionManager::closeOffer() {
    signUpMovie->removeFromParent();
    setGameTouch(GameTouch::On);
}

// The two sources differ only in the subject's punctuation: with no "name" set, the menu gives
// "Newsletter Sign Up From - game" and the offer "Newsletter Sign Up From : game".
void RetentionManager::sendEmail(Source source) {
    textDebug("RetentionManager: Opening Email");
    Application& app = Application::current();
    const char* subject =
        source == Source::FromMenu ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ";
    // The sub-setting "list" overrides the service's address for the recipient.
    app.openUrl(withQuery("mailto:" + setting("list", app.service("newsletterListAddress")),
                          {{"subject", subject + setting("name", "game")},
                           {"body", mailBody + app.service("privacyPolicyURL")}}));
    textDebug("RetentionManager: Email should have opened");
}

} // namespace qfgamewrapper
