#pragma once

#include "platform/base/Geometry.h"
#include "platform/events/Object.h"
#include "platform/events/Signal.h"

namespace platform {

class Canvas;

/// One HTML document with its style sheets and pictures, which it fetches itself.
class WebPage final : public Object {
public:
    WebPage(std::string html, std::string url, Size viewport);
    ~WebPage() override;

    /// Everything has arrived or failed. The operations below wait for this.
    Signal<> ready;
    /// Comes instead, with the reason, for a page that would crash or stall the app.
    Signal<const std::string&> refused;

    void layOut(Size viewport);
    double height() const;
    std::string title() const;
    /// The whole address of the link at a point of the view, which has scrolled that far.
    std::optional<std::string> linkAt(Point point, double scroll) const;
    void draw(Canvas& canvas, const Matrix& matrix, double scroll) const;

private:
    struct Engine;

    void rehearse();
    void parse();
    void fetchMissing();

    std::string html;
    std::unique_ptr<Engine> engine;
    int awaited = 0;
};

} // namespace platform
