/*
 * Shows a page of further games on a grey panel and closes it through the command it was given.
 * Being added to the stage opens either the packaged picture or the web page, and being removed
 * disposes of everything. The web view stays off the panel until its page has loaded; until then,
 * and after an error, the status text is what the player sees. Links pass through
 * onLocationChanging, which closes the panel or hands them to the context.
 */
#include "qfgamewrapper/MoreGamesShim.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/display/Shape.h"
#include "platform/modules/ModuleLoader.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/StageLayout.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr Rgb lightGrey = 0xD3D3D3;

/// An empty developer names none, as "default" does: the address would otherwise hold an empty segment.
std::string pageAddress(const AppContext& context, const std::string& gameId, const std::string& newBaseUrl) {
    // For platform googleplay and game g1 the path after the base is /v/2/googleplay/g1/, and a
    // developer acme adds acme/. The address ends in a slash either way.
    const std::string developer = context.developer.value_or("");
    const bool namesDeveloper = !developer.empty() && developer != "default";
    return fmt::format("{}/v/{}/{}/{}/{}", newBaseUrl.empty() ? context.moreGamesBaseURL : newBaseUrl,
                       MoreGamesShim::VERSION, context.getPlatformName(), gameId,
                       namesDeveloper ? developer + "/" : "");
}

} // namespace

MoreGamesShim::MoreGamesShim(const Rect& rect, Command closeCmd, const AppContext& context,
                             const std::string& gameId, const std::string& newBaseUrl)
    : closeCmd(std::move(closeCmd)), context(context), remoteURL(pageAddress(context, gameId, newBaseUrl)) {
    // In gpu mode the context's yOffset changes the height, and the grey ground, the web view and
    // the status text all follow the result.
    const Rect content = QFGameWrapper::renderMode() == "gpu" ? rect.inflated(0, -context.yOffset) : rect;
    add<Shape>()->fillRect(content, lightGrey);
    textDebug("MoreGames URL: " + remoteURL);
    webView = make<WebView>(content);
    addStatusText(content.center());
    addedToStage.connect(*this, [this] { open(); });
    removedFromStage.connect(*this, [this] { dispose(); });
}

void MoreGamesShim::addStatusText(Point anchor) {
    statusText = add<TextField>("", TextFormat{.size = 14, .bold = true, .align = TextAlign::Center});
    statusText->setFontSource(FontSource::Device);
    // With no size of its own and centred automatic sizing, the text grows around the anchor
    // whatever its length.
    statusText->setSize({0, 0});
    statusText->setAutoSize(AutoSize::Center);
    statusText->setPosition(anchor);
}

void MoreGamesShim::open() {
    if (!context.useMoreGames || ALSettings::is("loc", "true"))
        showOfflinePage();
    else
        showOnlinePage();
    bridges::QFGameDataAPI::logStat(bridges::QFGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showOfflinePage() {
    fitPanelToStage(*this);
    const auto picture = add<ModuleLoader>();
    picture->setHandCursor(true);
    picture->load(isLandscape() ? "moregamesL.jpg" : "moregamesP.jpg");
    closeOnTap(*picture);
}

void MoreGamesShim::showOnlinePage() {
    // The handle is kept so that this one connection can be cut by itself, while the view goes on
    // reporting errors and links. All three are connected before the load begins.
    completion = webView->completed.connect(*this, [this] { onLoadComplete(); });
    webView->failed.connect(*this, [this] { onLoadError(); });
    webView->locationChanging.connect(*this, [this](LocationEvent& change) { onLocationChanging(change); });
    statusText->setText("Loading...");
    webView->loadUrl(remoteURL);
}

void MoreGamesShim::onLoadComplete() {
    textDebug("load complete with page title:" + webView->title());
    textDebug("load complete with location:" + webView->location());
    // Later pages in the same view must not add it to the panel again.
    completion.cancel();
    addChild(webView);
}

void MoreGamesShim::onLoadError() {
    textDebug("load error on more games page.");
    // A completion that arrives after the error would put the view over the message. The view may
    // already be showing from an earlier success, so it is taken off as well.
    completion.cancel();
    webView->removeFromParent();
    statusText->setText(
        "This feature requires an internet connection.\nPlease use your back button to return to the game.");
    closeOnTap(*this);
}

void MoreGamesShim::onLocationChanging(LocationEvent& change) {
    // The page's own address loads normally; any other is stopped here first and then handled by
    // the host.
    if (change.location == remoteURL)
        return;
    change.preventDefault();
    if (std::ranges::count(closeAddresses, toLower(change.location)) > 0)
        closeCmd->execute();
    else
        context.openLink(change.location);
}

void MoreGamesShim::closeOnTap(Node& target) {
    target.click.connect(*this, [this] { closeCmd->execute(); });
}

void MoreGamesShim::dispose() {
    // Callbacks go first, so that taking the children apart triggers none of them. The view is
    // gone afterwards, so the panel cannot be opened again.
    cancelCallbacks();
    removeChildren();
    webView.reset();
}

} // namespace qfgamewrapper
