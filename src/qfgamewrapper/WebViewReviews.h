#pragma once

#include "platform/display/Stage.h"
#include "platform/web/WebView.h"
#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

/// The launcher's news feed. It is on the stage while it is not hidden, once its page has loaded. Links that
/// leave the page go to the store's handler.
class WebViewReviews : private platform::Owner {
public:
    WebViewReviews(platform::Stage& stage, const platform::Rect& rect, IURLHandler& urlHandler,
                   const std::string& remoteURL);

    void hide();
    void show();
    void dispose();

private:
    platform::Stage& stage;
    platform::Ref<platform::WebView> webView;
    bool webViewLoaded = false;
    bool hidden = false;
};

} // namespace qfgamewrapper
