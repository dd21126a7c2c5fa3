/*
 * Turns HTML text into a laid-out document that can be measured, searched for links and drawn. The
 * constructor posts `parse`, which first tries the page in a copy of the process and then reads it
 * here. While reading, the library's callbacks look up each style sheet and picture, and those not
 * yet asked for land in a list. `fetchMissing` loads that list, and the last answer starts `parse`
 * again with what has arrived. When a reading adds nothing to the list, `ready` is emitted; a
 * failed trial emits `refused`.
 */
#include "platform/web/WebPage.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/events/Schedule.h"
#include "platform/net/Fetch.h"
#include "platform/web/PageCanvas.h"
#include "platform/web/Rehearsal.h"

#include <set>

namespace platform {
namespace {

constexpr const char* defaultStyle = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, center, form, figure,
figcaption, header, footer, main, nav, section, article, aside { display: block }
html { width: 100%; height: 100%; position: relative }
head, title, meta, link, style, script, template { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0 }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: .7em 0 }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
u, ins { text-decoration: underline } s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 83% } sub { position: relative; top: .25em } sup { position: relative; top: -.5em }
pre { white-space: pre } pre, code { font-family: "Bitstream Vera Sans Mono" }
li ul, li ol { margin: 0 }
center, th { text-align: center }
blockquote, dd { margin-left: 40px }
ul, ol { padding-left: 40px; list-style-type: disc } ol { list-style-type: decimal }
li { display: list-item }
a { color: #1a4fd6; text-decoration: underline }
br, img { display: inline-block }
hr { margin: .5em 0; border-top: 1px solid gray }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; vertical-align: middle; padding: 1px }
)css";

// What one page may ask for.
constexpr std::size_t maxResources = 100;
constexpr std::size_t maxResourceBytes = 4 << 20;
constexpr double resourceTimeoutMs = 10'000;
// For all pictures of the page together, not for each one.
constexpr int maxPixels = 2 * Picture::maxPixels;
// Processor time for one whole trial in the copy: reading, layout and drawing.
constexpr int maxLayoutSeconds = 1;

} // namespace

/// Answers the layout library's questions. It wants style sheets at once, so the page is parsed again
/// whenever more of them have arrived.
struct WebPage::Engine final : PageCanvas {
    enum class Kind { StyleSheet, Picture };

    // What relative references start from: at first the page's address, until `set_base_url`
    // replaces it.
    std::string base;
    Size viewport;
    std::string caption;
    // Never cleared, so an address is requested once at most, even if it failed. This and the
    // limit on its size are what end the cycle of parsing and fetching.
    std::set<std::string> asked;
    std::set<std::string> imported;
    std::vector<std::pair<std::string, Kind>> missing;
    std::map<std::string, std::string> styleSheets;
    std::map<std::string, Ref<Picture>> pictures;
    int pixels = 0;
    litehtml::context context;
    litehtml::document::ptr document;

    // A reference inside a style sheet is resolved against that sheet's address in `from`; without
    // one, `base` counts.
    std::string locate(const char* reference, const char* from) const {
        return resolveAddress(from && *from ? from : base, trim(reference ? reference : ""));
    }

    // Once `asked` is full, a new address is dropped silently and the page does without it.
    void need(const std::string& url, Kind kind) {
        if (asked.size() < maxResources && asked.insert(url).second)
            missing.emplace_back(url, kind);
    }

    void keep(const std::string& url, Kind kind, const Bytes& content) {
        try {
            if (kind == Kind::StyleSheet)
                styleSheets[url] = content;
            else
                keepPicture(url, make<Picture>(content, url));
        } catch (const FileError& error) {
            reportProblem(error.what());
        }
    }

    // The sum is stored only after the check, so a picture that is turned away uses up nothing.
    // The error ends in `keep`, which reports it, and the page goes on without the picture.
    void keepPicture(const std::string& url, const Ref<Picture>& picture) {
        const int total = pixels + picture->width() * picture->height();
        if (total > maxPixels)
            throw FileError(url, "the page's pictures are too large");
        pixels = total;
        pictures[url] = picture;
    }

    // `imported` counts for one reading only and must be empty at its start, or sheets used in the
    // last reading would be left out of this one. Sheets and pictures stay from reading to
    // reading.
    void read(const std::string& text) {
        imported.clear();
        document = litehtml::document::createFromUTF8(text.c_str(), this, &context);
    }

    // The key must come from `locate` just as in `load_image`, or a picture that has arrived would
    // not be found.
    const Picture* pictureAt(const char* source, const char* from) const override {
        const auto entry = pictures.find(locate(source, from));
        return entry == pictures.end() ? nullptr : entry->second.get();
    }

    void load_image(const char* source, const char* from, bool) override {
        if (source && *source)
            need(locate(source, from), Kind::Picture);
    }

    void import_css(std::string& text, const std::string& reference, std::string& from) override {
        // Handing the sheet's own address back through `from` makes the references within it
        // relative to the sheet.
        from = locate(reference.c_str(), from.c_str());
        need(from, Kind::StyleSheet);
        // Sheets that import each other would otherwise never end.
        if (styleSheets.contains(from) && imported.insert(from).second)
            text = styleSheets.at(from);
    }

    void set_caption(const char* text) override { caption = text; }
    void set_base_url(const char* url) override { base = locate(url, nullptr); }
    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, toInt(viewport.width), toInt(viewport.height)};
    }
};

// Parsing is posted instead of run here, so that the owner can connect to `ready` and `refused`
// first.
WebPage::WebPage(std::string text, std::string url, Size viewport)
    : html(std::move(text)), engine(std::make_unique<Engine>()) {
    engine->base = std::move(url);
    engine->viewport = viewport;
    engine->context.load_master_stylesheet(defaultStyle);
    post(*this, [this] { parse(); });
}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it.
WebPage::~WebPage() = default;

// Runs only in the copy, so `estimatesText` stays false in the app. The null target makes the
// library go through its drawing without putting anything on a canvas.
void WebPage::rehearse() {
    engine->estimatesText = true;
    engine->read(html);
    layOut(engine->viewport);
    engine->document->draw(0, 0, 0, nullptr);
}

void WebPage::parse() {
    // The layout library trusts its input: a line of HTML or CSS can crash it or keep it busy for ever.
    if (!survivesRehearsal([this] { rehearse(); }, {.processorSeconds = maxLayoutSeconds}))
        return refused.emit("the page cannot be laid out");
    // Reading may change `base`. The next reading has to start from the page's own address again,
    // so it is put back before fetching; a finished page keeps the changed one for its links.
    const std::string url = engine->base;
    engine->read(html);
    if (engine->missing.empty())
        return ready.emit();
    engine->base = url;
    fetchMissing();
}

void WebPage::fetchMissing() {
    // The list is emptied as it is taken, so the next reading starts with an empty one.
    for (const auto& entry : std::exchange(engine->missing, {})) {
        ++awaited;
        const Request request{
            .url = entry.first, .maxBytes = maxResourceBytes, .timeoutMs = resourceTimeoutMs};
        fetch(*this, request, [this, entry](const Response& response) {
            if (response.ok())
                engine->keep(entry.first, entry.second, response.body);
            else
                reportProblem(FileError(entry.first, response.error).what());
            // Failures count down too, so a missing picture cannot hold the page up. With three
            // requests, only the third answer parses again.
            if (--awaited == 0)
                parse();
        });
    }
}

// Needs a document that `read` has made. The viewport is set first, since the library's questions
// about size are answered from it.
void WebPage::layOut(Size viewport) {
    engine->viewport = viewport;
    engine->document->media_changed();
    engine->document->render(toInt(viewport.width));
}

double WebPage::height() const {
    return engine->document->height();
}

std::string WebPage::title() const {
    return std::string(trim(engine->caption));
}

// The library wants the point both in the document and in the view: at y 30 with a scroll of 200,
// these are 230 and 30. The walk up through the parents finds the link around bold text or a
// picture.
std::optional<std::string> WebPage::linkAt(Point point, double scroll) const {
    const int x = toInt(point.x);
    const int y = toInt(point.y);
    const auto root = engine->document->root();
    for (auto element = root ? root->get_element_by_point(x, y + toInt(scroll), x, y) : nullptr; element;
         element = element->parent()) {
        const char* target = element->get_attr("href");
        if (target && std::string_view(element->get_tagName()) == "a")
            return engine->locate(target, nullptr);
    }
    return std::nullopt;
}

void WebPage::draw(Canvas& canvas, const Matrix& matrix, double scroll) const {
    litehtml::position visible;
    engine->get_client_rect(visible);
    PageCanvas::Target target{canvas, matrix};
    // `target` is a local whose address travels as an integer, so it is valid only during this
    // call. A scroll of 200 draws the document at -200.
    engine->document->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, -toInt(scroll), &visible);
}

} // namespace platform
