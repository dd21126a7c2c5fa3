/*
 * Shows a news feed in a web view laid over a slot of the launcher. The view is made on first use
 * and reused after that. showingReview is set only where a view exists or is about to be made,
 * which is why hide() and restore() may use the view without a check of their own.
 */
#include "qfgamewrapper/launcher/NewsFeed.h"

#include "bridges/apis/QFGameDataAPI.h"
#include "platform/base/Numbers.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/AppController.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

void NewsFeed::showIn(const Node& slot, const std::string& feedName) {
    const AppContext& context = controller.context;
    // The offset is added before rounding: 100.4 and 20.3 give 121, where rounding each would give
    // 120.
    const Rect rect{roundHalfUp(slot.x()), roundHalfUp(slot.y() + context.yOffset), roundHalfUp(slot.width()),
                    roundHalfUp(slot.height())};
    const std::string address =
        bridges::QFGameDataAPI::baseURL() + "newsfeed/" + context.getPlatformName() + "/" + feedName;
    controller.log("Opening newsfeed to " + address);
    controller.log(
        fmt::format("showing web view:(x={}, y={}, w={}, h={})", rect.x, rect.y, rect.width, rect.height));
    showingReview = true;
    if (webViewReview)
        webViewReview->show();
    else
        webViewReview.emplace(controller.stage, rect, *context.urlHandler, address);
}

void NewsFeed::leave() {
    // Hiding comes first, because hide() does nothing once the flag is cleared.
    hide();
    showingReview = false;
}

// Leaves the flag set, so restore() knows to bring the view back.
void NewsFeed::hide() {
    if (showingReview)
        webViewReview->hide();
}

void NewsFeed::restore() {
    if (showingReview)
        webViewReview->show();
}

} // namespace qfgamewrapper
