/*
 * Forwards each operation to the native ad extension as a call by name, with the arguments in a
 * fixed order. The public methods share one private `call`, which turns a missing extension into
 * an empty value, and the getters convert that to false or an absent text. Operations that exist
 * once for each kind of advert have their names put together at run time. Status events travel the
 * other way, from the extension's context to the dispatcher that was set last.
 */
#include "bridges/airconnector/Tessel.h"

#include "platform/events/CodeDomain.h"

namespace bridges {

using namespace platform;

namespace {

// The kind is used as an index, so the names must stay in the order of the enumerators. The verb
// "get", the kind Helper and the ending "AdNetworkName" give "getHelperAdNetworkName".
std::string callName(const char* verb, Tessel::Kind kind, const char* ending) {
    static constexpr const char* names[] = {"Success", "Helper", "Neutral"};
    return std::string(verb) + names[static_cast<int>(kind)] + ending;
}

// Keeps an absent result apart from an empty text, which a plain conversion could blur.
Tessel::Text textOf(const Value& result) {
    return result.isAbsent() ? Tessel::Text() : result.toText();
}

} // namespace

Tessel& Tessel::getInstance() {
    return statics<Tessel>();
}

Tessel::Tessel() {
    call("initialize");
    // The connection belongs to the `extension` member, so the captured `this` isn't used after
    // the object has gone. Without a context there is nothing to listen to.
    if (ExtensionContext* context = extension.context())
        context->status.connect(extension, [this](const StatusEvent& event) { handleStatusEvent(event); });
}

// Checks for the context first, because the bridge's own `call` throws without one. It doesn't use
// `tryCall`, which would also swallow failures of the native side.
Value Tessel::call(const std::string& function, const ValueList& arguments) {
    return extension.context() ? extension.call(function, arguments) : Value();
}

// The code becomes the event's type and the level its param, both unchanged. The target is held
// weakly, so an event that comes after the dispatcher's end is dropped.
void Tessel::handleStatusEvent(const StatusEvent& event) {
    if (target)
        target->received.emit({event.code, event.level});
}

void Tessel::showInterstitialAd() {
    call("showInterstitialAd");
}

void Tessel::reportAchievement(const std::string& achievementName) {
    call("reportAchievement", {achievementName});
}

void Tessel::reportPurchase(const std::string& productName, double productPrice) {
    call("reportPurchase", {productName, productPrice});
}

void Tessel::showMoreGames() {
    call("showMoreGames");
}

void Tessel::showNewsletter() {
    call("showNewsletter");
}

void Tessel::suspendAdsForHours(int hours) {
    call("suspendAdsForHours", {hours});
}

void Tessel::enableLocalNotification(const std::string& message) {
    call("enableLocalNotification", {message});
}

void Tessel::disableLocalNotification() {
    call("disableLocalNotification");
}

// The empty value of a missing extension reads as false, so callers can't tell it from a device
// that has no push notifications.
bool Tessel::arePushNotificationsAvailable() {
    return call("arePushNotificationsAvailable").toBoolean();
}

void Tessel::setPushNotificationsChannel(const std::string& channel) {
    call("setPushNotificationsChannel", {channel});
}

void Tessel::enablePushNotifications() {
    call("enablePushNotifications");
}

void Tessel::disablePushNotifications() {
    call("disablePushNotifications");
}

void Tessel::enterGameScreen(const std::string& name, bool allowOverlays) {
    call("enterGameScreen", {name, allowOverlays});
}

void Tessel::leaveGameScreen() {
    call("leaveGameScreen");
}

void Tessel::rewardedAdSetupComplete() {
    call("rewardedAdSetupComplete");
}

// An absent text still takes its place in the list as null, so the native side gets three
// arguments in the same positions whichever texts are given.
void Tessel::loadSuccessAd(const Text& achievement, const Text& reward, bool useGameGUI) {
    call("loadSuccessAd", {achievement, reward, useGameGUI});
}

// Four neighbouring parameters share one type, so the compiler won't notice if two are swapped.
// The order here is the order of the native call.
void Tessel::loadHelperAd(const Text& caption, const Text& enticement, const Text& reward,
                          const Text& buttonLabel, bool useGameGUI) {
    call("loadHelperAd", {caption, enticement, reward, buttonLabel, useGameGUI});
}

void Tessel::loadNeutralAd(const Text& caption, const Text& body, bool useGameGUI) {
    call("loadNeutralAd", {caption, body, useGameGUI});
}

// Takes the same arguments in the same order as `loadSuccessAd`; only the native name differs. The
// other two kinds follow the same pattern, so a change to one list concerns its partner too.
void Tessel::setSuccessAdsAutoMode(const Text& achievement, const Text& reward, bool useGameGUI) {
    call("setSuccessAdsAutoMode", {achievement, reward, useGameGUI});
}

void Tessel::setHelperAdsAutoMode(const Text& caption, const Text& enticement, const Text& reward,
                                  const Text& buttonLabel, bool useGameGUI) {
    call("setHelperAdsAutoMode", {caption, enticement, reward, buttonLabel, useGameGUI});
}

void Tessel::setNeutralAdsAutoMode(const Text& caption, const Text& body, bool useGameGUI) {
    call("setNeutralAdsAutoMode", {caption, body, useGameGUI});
}

// Makes "showNeutralAd" for the kind Neutral. The tag goes before the filter name here, whereas
// `filterAds` sends the filter name first.
void Tessel::showAd(Kind kind, const std::string& tag, const Text& filterName) {
    call(callName("show", kind, "Ad"), {tag, filterName});
}

// The ending is the plural "Ads", as in "filterSuccessAds", unlike the singular used for showing.
void Tessel::filterAds(Kind kind, const Text& filterName, const std::string& filterKeywords) {
    call(callName("filter", kind, "Ads"), {filterName, filterKeywords});
}

Tessel::Text Tessel::getAdNetworkName(Kind kind, const Text& filterName) {
    return textOf(call(callName("get", kind, "AdNetworkName"), {filterName}));
}

Tessel::Text Tessel::getAdNetworkType(Kind kind, const Text& filterName) {
    return textOf(call(callName("get", kind, "AdNetworkType"), {filterName}));
}

Tessel::Text Tessel::getAdNetworkTags(Kind kind, const Text& filterName) {
    return textOf(call(callName("get", kind, "AdNetworkTags"), {filterName}));
}

// The kind sits in the middle of the name, as in "doesHelperAdProvideGUI". False is also the
// answer without the extension.
bool Tessel::doesAdProvideGUI(Kind kind, const Text& filterName) {
    return call(callName("does", kind, "AdProvideGUI"), {filterName}).toBoolean();
}

} // namespace bridges
