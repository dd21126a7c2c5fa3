/*
 * Puts each interstitial request through a chain of rules, where the first to object ends it.
 * Requests skipped at the start only use up the skip count; later ones are numbered and meet the
 * game services, the rate prompt, the newsletter offer and the server's switch in turn. Asking can
 * have effects of its own, so the order matters.
 */
#include "qfgamewrapper/adservices/interstitial/SkipRules.h"

#include "bridges/net/DeviceSharedObject.h"
#include "platform/base/Numbers.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/RateBox.h"
#include "qfgamewrapper/RetentionManager.h"
#include "qfgamewrapper/gameservices/GameServicesManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Which of the run's counted requests gives way to the newsletter offer.
constexpr int newsletterTurn = 8;

bool heldBackByGameService(AdRequest request) {
    bool disabled = false;
    guarded("Error asking the game services about ads.",
            [&] { disabled = GameServicesManager::getInstance().disableAds(); });
    if (!disabled)
        return false;
    textDebug("Skipping ad because of game service said so.");
    if (request == AdRequest::Forced)
        textDebug("Except we don't, it was a forced view.  Showing anyways.");
    // A forced request gets past this rule only; the ones after it still apply.
    return request != AdRequest::Forced;
}

bool bringsRatePrompt() {
    if (!QFGameWrapper::instance().useRateBox)
        return false;
    textDebug("incrementing rate box");
    const bool metBefore = RateBox::areRatingConditionsMet();
    RateBox::incrementEventCount();
    // Only the request that tips the conditions from unmet to met gives way. Once they are met,
    // later requests pass this rule.
    return !metBefore && RateBox::areRatingConditionsMet();
}

bool disabledByServer() {
    bridges::DeviceSharedObject* device = bridges::DeviceSharedObject::instance();
    if (!device ||
        device->data().get("air." + ALSettings::applicationId() + "_disableAds").textView() != "true")
        return false;
    textDebug("The server has disabled ads.");
    return true;
}

} // namespace

SkipRules::SkipRules() : adSkipCount(ALSettings::getNumber("ask", 0)) {
    // "qui" counts only when "ask" is absent or 0, and then skips a single request.
    if (adSkipCount == 0 && ALSettings::is("qui", "true"))
        adSkipCount = 1;
}

bool SkipRules::admit(AdRequest request) {
    // Returns before the count is raised: with "ask" at 2, the third request is number 1, and the
    // newsletter's turn comes with the tenth.
    if (skipsAtStart())
        return false;
    ++adCount;
    // Evaluation stops at the first rule that objects, so a request held back by a game service
    // does not count towards the rate prompt.
    if (heldBackByGameService(request) || bringsRatePrompt() || offersNewsletter() || disabledByServer())
        return false;
    textDebug("ShowAd Request. Ad Number:" + std::to_string(adCount));
    return true;
}

bool SkipRules::skipsAtStart() {
    const bool skips = adSkipCount > 0;
    if (skips)
        textDebug("Skipping ad because of ad skip count:" + formatNumber(adSkipCount--));
    return skips;
}

bool SkipRules::offersNewsletter() const {
    // The count equals this number just once, so if an earlier rule stops that request, the offer
    // is not made in this run.
    if (adCount != newsletterTurn)
        return false;
    textDebug("IntersitialAdManager: Checking for email opt-in");
    if (!RetentionManager::showEmailSignUpAd())
        return false;
    textDebug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
    return true;
}

} // namespace qfgamewrapper
