/*
 * Loads small pages from a simulated web server into a view on the stage and checks pixels,
 * locations and the order of events. The fixture serves a site, connects its listeners and only
 * then loads, so each web test begins with the title "News" in the event list. Tests wait 200 ms
 * after a load or a gesture before they look. The last test leaves the view aside and runs
 * functions through the rehearsal, which must report endless or failing work instead of sharing
 * its fate.
 */
#include "platform/web/WebView.h"
#include "platform/storage/Files.h"
#include "platform/web/Rehearsal.h"
#include "support/Fixtures.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <gmock/gmock.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace testing;

struct Web : Test {
    support::Harness harness;
    // The view's corner is at 100, 100 on the stage, so a page point is the stage point less 100
    // while nothing is scrolled.
    Ref<WebView> view = harness.stage().add<WebView>(Rect{100, 100, 200, 200});
    std::vector<std::string> events;

    Web() {
        harness.serve("http://site.example/", R"(<title>News</title><link rel="stylesheet" href="css/a.css">
            <img src="red.png"><a href="next?x=1">Next</a><div id="far"></div>)");
        // The sheet imports itself, and loading must still come to an end. It lays the page out as
        // image from 0 to 100, link to 200, a gap to 300 and the blue block to 400.
        harness.serve("http://site.example/css/a.css",
                      "@import 'a.css'; body {margin: 0} img, a {display: block; height: 100px}"
                      "a {background: #00ff00} #far {margin-top: 100px; height: 100px; background: #0000ff}");
        harness.serve("http://site.example/red.png", support::pngFile(50, 50));
        harness.serve("http://site.example/next", "<title>Next</title><img src='file:///etc/passwd'>");
        view->completed.connect(harness.owner(), [this] { events.push_back(view->title()); });
        view->failed.connect(harness.owner(), [this] { events.push_back("failed"); });
        view->loadUrl("http://site.example/");
        harness.advanceMs(200);
    }
};

TEST_F(Web, DrawsStyledPagesAndScrollsWithoutFollowingLinks) {
    EXPECT_EQ(harness.pixel({150, 150}), 0xFF0000u);
    EXPECT_EQ(harness.pixel({250, 280}), 0x00FF00u);
    // The drag starts on the link but moves the page up by 50, so the point now shows the white
    // gap at page height 230. The link must not be followed, which the event list confirms.
    harness.drag({250, 280}, {250, 230});
    EXPECT_EQ(harness.pixel({250, 280}), white);
    // The pan is far too long and stops at the page's end: 400 high less the view's 200 leaves 200
    // of scroll. Stage height 280 then shows page height 380, which is blue, while 320 lies below
    // the view.
    harness.pan({200, 200}, {0, -5000});
    harness.advanceMs(200);
    EXPECT_EQ(harness.pixel({250, 280}), 0x0000FFu);
    EXPECT_EQ(harness.pixel({250, 320}), black);
    EXPECT_THAT(events, ElementsAre("News"));
}

TEST_F(Web, LinksCanBeCancelledAndPagesReachNoFiles) {
    const Handle veto = view->locationChanging.connect(harness.owner(), [this](LocationEvent& event) {
        events.push_back(event.location);
        event.preventDefault();
    });
    for (int round = 0; round < 2; ++round) {
        harness.tap({250, 280});
        harness.advanceMs(200);
        // The listener goes after the first round, so the first tap is refused and the second
        // loads the page.
        veto.cancel();
    }
    view->loadUrl("http://elsewhere.example/");
    harness.advanceMs(200);
    EXPECT_THAT(events, ElementsAre("News", "http://site.example/next?x=1", "Next", "failed"));
    // The second page names an image by a file address. It is reported as a problem, yet the page
    // itself completes.
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("not a web address")));
}

TEST_F(Web, AFixedLinkStaysUnderThePointerWhenThePageScrolls) {
    harness.serve("http://site.example/long", R"(<body style="height: 900px">
        <a href="/" style="position: fixed; left: 0; top: 0; width: 50px; height: 50px"></a>)");
    view->loadUrl("http://site.example/long");
    harness.advanceMs(200);
    harness.pan({200, 200}, {0, -300});
    // The tap is at 20, 20 within the view. The page has moved by 300, but a fixed link stays put,
    // so the hit test must not add the scroll to it.
    harness.tap({120, 120});
    harness.advanceMs(200);
    EXPECT_EQ(view->location(), "http://site.example/");
}

TEST_F(Web, APageThatWouldCrashOrHangFailsAndThePreviousOneStays) {
    // The property refers to itself, so working out its value naively would never end.
    harness.serve("http://site.example/endless.css", "p {--a: var(--a); color: var(--a)}");
    for (const char* page :
         {"<style>html {display: table-cell}</style>x", "<link rel='stylesheet' href='endless.css'><p>x"}) {
        harness.serve("http://site.example/bad", page);
        view->loadUrl("http://site.example/bad");
        harness.advanceMs(200);
    }
    EXPECT_THAT(events, ElementsAre("News", "failed", "failed"));
    // The first page's red image is still drawn after both failures.
    EXPECT_EQ(harness.pixel({150, 150}), 0xFF0000u);
}

TEST_F(Web, LinksMayBePaddedOrNameAPlaceOnTheirOwnPage) {
    harness.serve("http://site.example/a", "<a href=' b\n'>Link</a>");
    harness.serve("http://site.example/b", "<a href='#end'>Link</a>");
    view->loadUrl("http://site.example/a");
    // The first tap follows the padded link to "b", and the second goes to "#end" on that page.
    // The third taps the same link again and must leave the location as it is, without adding
    // another fragment.
    for (int round = 0; round < 3; ++round) {
        harness.advanceMs(200);
        harness.tap({115, 115});
    }
    EXPECT_EQ(view->location(), "http://site.example/b#end");
}

TEST(Rehearsals, AStuckCopyIsTriedOnceMoreAndABusyOrBrokenOneFails) {
    const support::TemporaryFolder folder;
    const std::string mark = folder / "tried";
    const RehearsalLimits limits{.processorSeconds = 1, .waitSeconds = 1};
    // The first copy waits as if for a lock that a thread held as it was made; the second finds the mark.
    const auto stuckOnce = [&] {
        // The mark is a file because a variable changed in one copy would not be seen by the next.
        if (access(mark.c_str(), F_OK) != 0) {
            writeFile(mark, "");
            pause();
        }
    };
    EXPECT_TRUE(survivesRehearsal(stuckOnce, limits));
    EXPECT_FALSE(survivesRehearsal([] { pause(); }, limits));
    EXPECT_FALSE(survivesRehearsal(
        [] {
            // The atomic step keeps the empty loop from being optimised away. It uses processor
            // time, where the case above only waits.
            for (std::atomic<long> spin = 0;; spin.fetch_add(1, std::memory_order_relaxed)) {
            }
        },
        limits));
    EXPECT_FALSE(survivesRehearsal([] { throw std::runtime_error("no"); }, limits));
}

} // namespace
} // namespace platform
