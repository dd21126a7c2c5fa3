/*
 * Shows one page and replaces it only when the next is complete. `loadUrl` fetches the HTML and
 * `show` makes a `WebPage` in `arriving`, which moves to `page` once it is ready; until then the
 * old page stays visible and usable. Wheel, pan and drag all end in `scrollTo`, which keeps the
 * offset within the page. A click follows a link through `locationChanging`, unless the press
 * before it has scrolled.
 */
#include "platform/web/WebView.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Canvas.h"
#include "platform/net/Fetch.h"
#include "platform/web/WebPage.h"

#include <cmath>

namespace platform {
namespace {

constexpr std::size_t maxPageBytes = 1 << 20;
/// A press that moves further than this scrolls, and follows no link.
constexpr double dragThreshold = 8;
/// The wheel arrives as a zoom; this makes one notch scroll about three lines.
constexpr double scrollPerZoom = 600;

} // namespace

WebView::WebView(const Rect& viewport) {
    setViewport(viewport);
    pointerDown.connect(*this, [this](const PointerEvent& event) { press(globalToLocal(event.position)); });
    click.connect(*this, [this](const PointerEvent& event) { follow(globalToLocal(event.position)); });
    pointerMove.connect(*this, [this](const PointerEvent& event) {
        setHandCursor(linkAt(globalToLocal(event.position)).has_value());
    });
    zoomGesture.connect(*this, [this](const GestureEvent& event) {
        // The logarithm makes zooming in and back out by the same factor cancel. A scale of 1.1
        // scrolls up by about 57.
        scrollTo(scroll - std::log(event.scaleY) * scrollPerZoom);
    });
    panGesture.connect(*this, [this](const GestureEvent& event) { scrollTo(scroll - event.offset.y); });
}

WebView::~WebView() = default;

void WebView::setViewport(const Rect& viewport) {
    setPosition(viewport.origin());
    size = viewport.size();
    if (page)
        page->layOut(size);
    // A new width can change the page's height, so the old offset is limited again.
    scrollTo(scroll);
}

void WebView::loadUrl(const std::string& url) {
    // Both the request and a page still loading are given up, so an earlier load cannot replace a
    // later one.
    request.cancel();
    arriving.reset();
    request = fetch(*this, {.url = url, .maxBytes = maxPageBytes}, [this](const Response& response) {
        if (response.ok())
            show(response.body, response.url);
        else
            failed.emit(response.error);
    });
}

void WebView::show(const std::string& html, const std::string& url) {
    arriving = make<WebPage>(html, url, size);
    arriving->refused.connect(*this, [this](const std::string& reason) {
        arriving.reset();
        failed.emit(reason);
    });
    arriving->ready.connect(*this, [this, url] {
        page = std::move(arriving);
        address = url;
        // Parsing leaves the layout to this call, and the view may have been resized meanwhile. It
        // must precede `scrollTo`, which asks for the height.
        page->layOut(size);
        scrollTo(0);
        completed.emit();
    });
}

std::string WebView::title() const {
    return page ? page->title() : std::string();
}

// With a page of 1000 in a view of 400, an offset of 700 becomes 600. A page shorter than the
// view, or none, gives 0.
void WebView::scrollTo(double offset) {
    const double furthest = page ? page->height() - size.height : 0;
    scroll = offset > 0 && furthest > 0 ? std::min(offset, furthest) : 0;
    invalidateContent();
}

void WebView::press(Point local) {
    pressListeners.cancelCallbacks();
    dragged = false;
    if (!stage())
        return;
    // Listens on the stage, so a drag goes on outside the view. `dragged` is left as it is on
    // release, because `follow` still reads it.
    stage()->pointerUp.connect(pressListeners, [this] { pressListeners.cancelCallbacks(); });
    // Measured from the press and its scroll, so moves do not add up: 30 upwards from a scroll of
    // 100 gives 130. Once dragging, coming back within the threshold does not stop it.
    stage()->pointerMove.connect(pressListeners, [this, local, from = scroll](const PointerEvent& event) {
        const Point moved = globalToLocal(event.position) - local;
        dragged = dragged || moved.length() > dragThreshold;
        if (dragged)
            scrollTo(from - moved.y);
    });
}

std::optional<std::string> WebView::linkAt(Point local) const {
    return page ? page->linkAt(local, scroll) : std::nullopt;
}

void WebView::follow(Point local) {
    const std::optional<std::string> link = linkAt(local);
    if (dragged || !link)
        return;
    LocationEvent event;
    event.location = *link;
    locationChanging.emit(event);
    if (!event.isDefaultPrevented())
        loadUrl(*link);
}

void WebView::paint(Canvas& canvas, const Matrix& matrix, double) const {
    constexpr double barWidth = 5;
    const Path outline = Path().addRect(localBounds());
    const Canvas::Clip clip(canvas, outline, matrix);
    canvas.fill(outline, SolidPaint{white}, matrix);
    if (!page)
        return;
    page->draw(canvas, matrix, scroll);

    // With 400 of 1000 visible the share is 0.4; at the furthest scroll, 600, the bar runs from
    // 242 to 398. A page of height 0 gives no share below 1, and so no bar.
    if (const double share = size.height / page->height(); share < 1) {
        const Rect bar{size.width - barWidth - 2, scroll * share + 2, barWidth, size.height * share - 4};
        canvas.fill(Path().addRoundRect(bar, barWidth / 2), SolidPaint{0x808080, 0.7}, matrix);
    }
}

} // namespace platform
