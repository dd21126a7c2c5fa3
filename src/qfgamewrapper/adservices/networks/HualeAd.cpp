/*
 * Shows Huale interstitials through the common protocol, turns the back key into the SDK's own
 * quit call and opens its page of more games.
 */
#include "qfgamewrapper/adservices/networks/HualeAd.h"

#include "platform/Application.h"
#include "platform/display/Stage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr auto name = "huale";
constexpr int interstitialMode = 2;
constexpr int levelPassedPosition = 102;

} // namespace

HualeAd::HualeAd()
    : SdkInterstitial(name,
                      {.showCall = "showAd", .showArguments = {interstitialMode, levelPassedPosition}}) {
    Application::current().stage().keyDown.connect(*this, [this](KeyEvent& key) {
        if (key.keyCode != keys::back)
            return;
        key.preventDefault();
        // Keeps the key from listeners that were connected later.
        key.stopImmediatePropagation();
        sdk.call("quit");
    });
    offerInterstitials();
}

bool HualeAd::openMoreGamesPage() {
    // The setting is checked first, so a build without it never touches the extension.
    return ALSettings::has("hua") &&
           guarded("Hua not active.  Showing regular more games.", [] { AdSdk(name).call("showMoreGames"); });
}

} // namespace qfgamewrapper
