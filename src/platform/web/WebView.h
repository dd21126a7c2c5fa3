#pragma once

#include "platform/display/Node.h"

namespace platform {

class WebPage;

/// A link has been followed. Preventing the default keeps the view where it is.
struct LocationEvent : Event {
    std::string location;
};

/// Shows a web page: HTML, CSS and pictures, without scripts. The page scrolls by dragging and with the
/// wheel. It loads whether or not the view is on the stage, and only ever from web addresses.
class WebView : public Node {
public:
    explicit WebView(const Rect& viewport);
    ~WebView() override;

    /// Where the view lies in its parent.
    void setViewport(const Rect& viewport);
    void loadUrl(const std::string& url);

    const std::string& location() const { return address; }
    std::string title() const;

    /// The page has arrived, with its style sheets and pictures.
    Signal<> completed;
    /// With the reason. The previous page stays.
    Signal<const std::string&> failed;
    Signal<LocationEvent&> locationChanging;

    Rect localBounds() const override { return Rect::of(size); }

protected:
    void paint(Canvas& canvas, const Matrix& matrix, double alpha) const override;
    bool isInteractive() const override { return true; }
    bool keepsPainting() const override { return true; }

private:
    void show(const std::string& html, const std::string& url);
    void press(Point local);
    std::optional<std::string> linkAt(Point local) const;
    void follow(Point local);
    void scrollTo(double offset);

    Size size;
    std::string address;
    Ref<WebPage> page;
    Ref<WebPage> arriving;
    Handle request;
    double scroll = 0;
    /// Whether the latest press has scrolled.
    bool dragged = false;
    Owner pressListeners;
};

} // namespace platform
