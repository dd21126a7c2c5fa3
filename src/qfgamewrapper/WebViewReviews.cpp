/*
 * Shows a web page on the stage once it has loaded, and sends navigation to any other address to a
 * handler. Being hidden and being loaded are tracked apart, so `hide` and `show` may come before
 * the page does.
 */
#include "qfgamewrapper/WebViewReviews.h"

namespace qfgamewrapper {

using namespace platform;

WebViewReviews::WebViewReviews(Stage& stage, const Rect& rect, IURLHandler& urlHandler,
                               const std::string& remoteURL)
    : stage(stage), webView(make<WebView>(rect)) {
    webView->completed.connect(*this, [this] {
        // Only the first completed load shows the view; later ones leave it as it is.
        if (!std::exchange(webViewLoaded, true) && !hidden)
            show();
    });
    // The handler is held by reference and must outlive these callbacks; the address is copied.
    webView->locationChanging.connect(*this, [&urlHandler, remoteURL](LocationEvent& change) {
        if (change.location != remoteURL) {
            change.preventDefault();
            urlHandler.handleURL(SimpleURL::parseString(change.location));
        }
    });
    webView->loadUrl(remoteURL);
}

void WebViewReviews::hide() {
    hidden = true;
    if (webView)
        webView->removeFromParent();
}

void WebViewReviews::show() {
    hidden = false;
    if (webView && webViewLoaded)
        stage.addChild(webView);
}

// Afterwards `show` and `hide` find no view and add or remove nothing.
void WebViewReviews::dispose() {
    cancelCallbacks();
    hide();
    webView.reset();
}

} // namespace qfgamewrapper
