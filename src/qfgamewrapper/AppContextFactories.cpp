/*
 * Turns the "ctx" setting into the AppContext of one store or device. fromSettings() finds the row
 * with that setting in a table, writes the row's debug line and calls its factory. The factory
 * fills a Profile with just the fields in which its platform differs from the defaults, and
 * create() makes the context from it. Store links that need a web host read it from the
 * application's services while the factory runs, so those must be readable by then.
 */
#include "platform/Application.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/urlHandlers/NabiURLHandler.h"
#include "qfgamewrapper/urlHandlers/NookURLHandler.h"
#include "qfgamewrapper/urlHandlers/SnappCloudURLHandler.h"
#include "qfgamewrapper/urlHandlers/iOSURLHandler.h"

namespace qfgamewrapper {

using namespace platform;

using enum PlatformType;

namespace {

struct Choice {
    std::string_view setting;
    Ref<AppContext> (*factory)();
    const char* debugLine;
};

// Sizes the window before the context is made. Just the "desktop" row comes this way; the fallback
// row calls desktopContext() directly, so an unlisted setting leaves the window as it is.
Ref<AppContext> sizedDesktopContext() {
    applyWindowSizeSettings(Application::current().stage());
    return AppContext::desktopContext();
}

// Settings are compared whole and with case. Two settings may share a factory, as "googleplay" and
// "appebee" do, and then the debug line tells which was asked for. The first match wins, so a
// second row with the same setting would never be reached.
constexpr Choice choices[] = {
    {"nook", AppContext::nookContext, "Nook Context"},
    {"nookhub", AppContext::nookContext, "NookHub Context"},
    {"amazon", AppContext::amazonContext, "Amazon Context"},
    {"appworld", AppContext::appWorldContext, "AppWorld Context"},
    {"nabi", AppContext::nabiContext, "Nabi Context"},
    {"googleplay", AppContext::googlePlayContext, "Google Context"},
    {"tstore", AppContext::tstoreContext, "tStore Context"},
    {"appebee", AppContext::googlePlayContext, "appebee Context"},
    {"ark", AppContext::arkContext, "Ark Context"},
    {"meep", AppContext::meepContext, "Meep Context"},
    {"mobil8", AppContext::mobil8Context, "Mobil8 Context"},
    {"opera", AppContext::operaContext, "Opera Context"},
    {"synapsy", AppContext::synapsyContext, "Synapsy"},
    {"mobiroo", AppContext::mobirooContext, "Ark Context"},
    {"samsung", AppContext::samsungContext, "Samsung Context"},
    {"desktop", sizedDesktopContext, "Desktop Context"},
    {"snappcloud", AppContext::snappCloudContext, "SnappCloud Context Created"},
    {"ios", AppContext::iOSContext, "iOS Context Created"},
};

// Kept out of the table because it is not searched for: it serves whatever matches no row.
constexpr Choice fallback{{}, AppContext::desktopContext, "Unkown Context"};

// The profile is moved on because it can own a URL handler through a unique_ptr, which cannot be
// copied.
Ref<AppContext> create(AppContext::Profile profile) {
    return make<AppContext>(std::move(profile));
}

// Joins the two without a separator, so `path` has to bring its own leading slash.
std::string storeLink(std::string_view serviceKey, const char* path) {
    return Application::current().service(serviceKey) + path;
}

// Shared by the Amazon and desktop contexts, which therefore give the same default link.
std::string amazonLink() {
    return storeLink("amazonStoreURL", "/gp/mas/dl/android?p=");
}

} // namespace

Ref<AppContext> AppContext::fromSettings() {
    // An absent setting is searched for as an empty string, which no row holds, so it ends at the
    // fallback. With "nookhub" the second row is found, "NookHub Context" is logged and
    // nookContext() runs.
    const auto* named =
        std::ranges::find(choices, ALSettings::getSetting("ctx").value_or(""), &Choice::setting);
    const Choice& choice = named == std::end(choices) ? fallback : *named;
    textDebug(choice.debugLine);
    return choice.factory();
}

// `testing` makes AppController build its testing console. As the fallback ends here too, a
// missing or unlisted "ctx" also brings up that console.
Ref<AppContext> AppContext::desktopContext() {
    return create({.platform = DESKTOP, .defaultDirectLink = amazonLink(), .testing = true});
}

Ref<AppContext> AppContext::nookContext() {
    return create({.platform = NOOK, .urlHandler = std::make_unique<NookURLHandler>()});
}

Ref<AppContext> AppContext::amazonContext() {
    return create({.platform = AMAZON, .defaultDirectLink = amazonLink()});
}

Ref<AppContext> AppContext::appWorldContext() {
    return create({.platform = APPWORLD});
}

Ref<AppContext> AppContext::nabiContext() {
    return create({.platform = NABI, .urlHandler = std::make_unique<NabiURLHandler>()});
}

Ref<AppContext> AppContext::arkContext() {
    return create({.platform = ARK, .useMoreGames = false});
}

Ref<AppContext> AppContext::mobil8Context() {
    return create({.platform = MOBILE8, .useMoreGames = false});
}

Ref<AppContext> AppContext::operaContext() {
    return create({.platform = OPERA, .defaultDirectLink = storeLink("operaStoreURL", "/en_ua/?package=")});
}

Ref<AppContext> AppContext::mobirooContext() {
    // This store shares Ark's links and adverts, but allows the online more-games page.
    return create({.platform = ARK});
}

// The link has the store's own scheme instead of a web host, so no service is looked up.
Ref<AppContext> AppContext::meepContext() {
    return create({.platform = MEEP, .defaultDirectLink = "meepstore://details?id="});
}

Ref<AppContext> AppContext::tstoreContext() {
    return create({.platform = TSTORE});
}

Ref<AppContext> AppContext::synapsyContext() {
    return create(
        {.platform = SYNAPSY, .defaultDirectLink = storeLink("synapsyStoreURL", "/qrvmobile/apk/")});
}

Ref<AppContext> AppContext::googlePlayContext() {
    return create({.platform = GOOGLEPLAY,
                   .defaultDirectLink = storeLink("googlePlayStoreURL", "/store/apps/details?id="),
                   .addsReferrer = true});
}

Ref<AppContext> AppContext::snappCloudContext() {
    return create({.platform = SNAPPCLOUD, .urlHandler = std::make_unique<SnappCloudURLHandler>()});
}

Ref<AppContext> AppContext::iOSContext() {
    return create({.platform = IOS, .urlHandler = std::make_unique<iOSURLHandler>()});
}

Ref<AppContext> AppContext::samsungContext() {
    return create({.platform = SAMSUNG, .defaultDirectLink = "samsungapps://ProductDetail/"});
}

} // namespace qfgamewrapper
