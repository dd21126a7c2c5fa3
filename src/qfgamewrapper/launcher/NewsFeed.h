#pragma once

#include "qfgamewrapper/WebViewReviews.h"

namespace qfgamewrapper {

class AppController;

/// The launcher's one news-feed view, and whether the present page has a place for it.
class NewsFeed {
public:
    explicit NewsFeed(AppController& controller) : controller(controller) {}

    /// The first slot decides the view's place and its feed for the whole run.
    void showIn(const platform::Node& slot, const std::string& feedName);
    /// The page that has it is being left.
    void leave();

    // While a game or the more-games page is in front of the launcher.
    void hide();
    void restore();

private:
    AppController& controller;
    std::optional<WebViewReviews> webViewReview;
    bool showingReview = false;
};

} // namespace qfgamewrapper
