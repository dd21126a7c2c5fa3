/*
 * Drives the built program on a virtual display and checks its picture, its output, its exit code
 * and the files it leaves. A rehearsal on the harness first fills the fixture's list of cues;
 * perform then waits for each cue's picture on the display and sends the touch that belongs to it.
 * Tests that press the quit button wait for the program to end by itself, the others signal it
 * once the cues are through. The last tests need no cues and go by output and exit code alone.
 */
#include "app/support/VirtualDisplay.h"
#include "app/support/Visitor.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"
#include "server/support/TestServer.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

// The real program in a real window. Each visit is rehearsed on the harness with the same seed, which tells
// where to click and what the window has to show by then.
namespace {

using namespace platform;
using namespace support;
using testing::HasSubstr;
using testing::Not;

// Rehearsal and program must be given the same value, or their random choices differ and the
// pictures never match.
constexpr std::uint64_t seed = 7;

std::vector<std::string> commandFor(std::vector<std::string> options) {
    options.insert(options.begin(), builtPath("bin/wyrmhollow"));
    return options;
}

/// A moment of a visit: what has to be on show, most exactly within `focus`, and the touch that follows.
struct Cue {
    View view;
    Rect focus;
    // Where the touch begins and ends, the same point twice for a tap. Without it the cue is only
    // waited for.
    std::optional<std::pair<Point, Point>> touch;
};

/// What the harness shows now, and the touch that is to follow.
Cue cueOf(Harness& harness, const Rect& focus, std::optional<std::pair<Point, Point>> touch = {}) {
    const Ref<Picture> shot = harness.screenshot();
    // The pixels are copied, so the cue keeps this moment while the harness plays on.
    return {{{shot->pixels().begin(), shot->pixels().end()}}, focus, touch};
}

Rect focusAround(Point touched) {
    // A point has no area to compare, so it is grown by 16 in each direction to take in what lies
    // around the touch.
    return Rect{touched.x, touched.y, 0, 0}.inflated(16, 16);
}

// A visitor that writes down a cue for each touch it makes, so a test plays as usual and gets the
// script for the real window as a by-product.
class Rehearsal : public Visitor {
public:
    explicit Rehearsal(std::vector<Cue>& cues, HarnessOptions options = {.app = "collection", .seed = seed})
        : Visitor(std::move(options)), cues(cues) {
        // The picture is taken before the touch, since that is what the window shows when the real
        // click is due; afterwards the button may be gone.
        beforeTouch = [this](Point from, Point to) { cue(focusAround(from), std::pair{from, to}); };
    }

    void cue(const Rect& focus, std::optional<std::pair<Point, Point>> touch = {}) {
        cues.push_back(cueOf(*this, focus, touch));
    }

    void cueScore() {
        const auto fields = textFields();
        const auto showsScore = [this](const Ref<TextField>& field) {
            return field->text().ends_with(variable("score"));
        };
        // Searches from the last field to the first, and accepts a label in front of the number:
        // with a score of 10, "Score: 10" matches.
        const auto field = std::find_if(fields.rbegin(), fields.rend(), showsScore);
        ASSERT_NE(field, fields.rend());
        cue((*field)->globalBounds());
    }

private:
    // The list belongs to the test and outlives the rehearsal, which is gone by the time the cues
    // are performed.
    std::vector<Cue>& cues;
};

/// A loopback port where every connection is made and no request is ever answered: it listens, and
/// nothing accepts.
class SilentPort {
public:
    SilentPort() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The system completes connections by itself and keeps them queued up to this length, so
        // clients connect although nothing calls accept.
        constexpr int backlog = 64;
        // Port 0 lets the system choose a free one, so tests running side by side do not collide.
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The order matters: bind settles the port, listen opens it to connections, and
        // getsockname writes the chosen number back into the address.
        if (bind(socket, generic, length) != 0 || listen(socket, backlog) != 0 ||
            getsockname(socket, generic, &length) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(socket); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string origin() const { return server::LocalServer::originOf(port); }

private:
    int socket;
    int port = 0;
};

// Holds what one test shares between rehearsal and program: the window's display, the storage
// folder and the cues that pass from the one to the other.
struct Program : testing::Test {
    VirtualDisplay display;
    TemporaryFolder storage;
    std::vector<Cue> cues;

    // Each start in a test uses the same storage folder, which is what lets two copies meet on it.
    // The app is a name among the built ones or the whole path of a test's own folder.
    Process start(const std::string& app, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--app", joinPath(builtPath("apps"), app), "--storage", storage.path(),
                                       "--seed", std::to_string(seed)});
        return Process(commandFor(options), display.environment());
    }

    // Stops at the first cue that never shows, but as a failed assertion only returns from this
    // function, callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
    void perform(const Process& program) {
        // Clocks, glows and fireflies never stand quite where they stood in the rehearsal.
        constexpr double liveliness = 0.06;
        for (const Cue& cue : cues) {
            const auto isOnShow = [&] {
                const View view = display.look();
                // The whole picture may differ by up to 0.06, which could hide a missing button or
                // a wrong score; the focus, held to 0.002, would not.
                return view.difference(cue.view) < liveliness && view.difference(cue.view, cue.focus) < 0.002;
            };
            ASSERT_TRUE(eventually(isOnShow)) << "cue " << &cue - cues.data() << " never showed\n"
                                              << program.output();
            if (cue.touch)
                display.drag(cue.touch->first, cue.touch->second);
        }
    }

    static void expectCleanExit(Process& program) {
        // The wait comes first, so the output is complete when it is read. The prefix looked for
        // is the one that opens the program's own complaints.
        EXPECT_EQ(program.wait(), 0) << program.output();
        EXPECT_THAT(program.output(), Not(HasSubstr("wyrmhollow: ")));
    }
};

struct EachGame : Program, testing::WithParamInterface<const char*> {};

TEST_P(EachGame, IsPlayedFromTheLauncherAndBackByRealClicks) {
    {
        Rehearsal visitor(cues);
        visitor.enter(GetParam());
        visitor.startLevel(GetParam());
        visitor.scorePoint(GetParam());
        visitor.cueScore();
        // The way back and the quit button are cued too, so the program ends by the last click and
        // needs no signal.
        visitor.leave();
        visitor.pressButton("btn_quit");
    }
    Process program = start("collection");
    ASSERT_NO_FATAL_FAILURE(perform(program));
    expectCleanExit(program);
}

INSTANTIATE_TEST_SUITE_P(, EachGame, testing::ValuesIn(gameNames),
                         [](const auto& game) { return game.param; });

TEST_F(Program, SavesWhenItIsTerminated) {
    {
        Rehearsal visitor(cues);
        visitor.enter("mahjong");
        visitor.startLevel("mahjong");
        // A cue without a touch: it holds the test until the level is on show, so the signal
        // arrives in the middle of play.
        visitor.cue(visitor.button("pause")->globalBounds());
    }
    Process program = start("collection");
    ASSERT_NO_FATAL_FAILURE(perform(program));
    program.signal(SIGTERM);
    expectCleanExit(program);
    // Reading the value also proves that the save was written whole before the program ended.
    EXPECT_EQ(parseJson(readFile(storage / "stores/saveStatewyrmhollow.json")).value()["savedLevel"], 0);
}

TEST_F(Program, RunsInstalledFromAFolderMovedElsewhere) {
    const TemporaryFolder prefix;
    Process install({CMAKE_COMMAND, "--install", builtPath(""), "--prefix", prefix / "installed"});
    ASSERT_EQ(install.wait(), 0) << install.output();
    // The folder is renamed after the install, so a path fixed at build or install time would lead
    // nowhere.
    std::filesystem::rename(prefix / "installed", prefix / "moved");
    // The tests' own game library is built beside the shipped ones, and stays out of what is installed.
    EXPECT_FALSE(fileExists(prefix / "moved/lib/games/sample.so"));
    {
        Rehearsal visitor(cues);
        visitor.pressButton("btn_quit");
    }
    // Without --app it plays the collection that lies beside it.
    Process program(
        {prefix / "moved/bin/wyrmhollow", "--storage", storage.path(), "--seed", std::to_string(seed)},
        display.environment());
    ASSERT_NO_FATAL_FAILURE(perform(program));
    expectCleanExit(program);
}

TEST_F(Program, TheStorefrontTalksToTheLocalServer) {
    const TestServer server;
    const TemporaryFolder app;
    std::filesystem::copy(builtPath("apps/storefront"), app.path(), std::filesystem::copy_options::recursive);
    // Overwrites the addresses in the copied app with those of this test's server; the built app
    // stays untouched.
    writeFile(app / "services.json", toJson(server.services()));
    {
        Rehearsal visitor(cues, {.app = "storefront", .seed = seed});
        visitor.pressButton("btn_loadgame_mahjong");
        visitor.takeProblems();
    }
    Process program = start(app.path(), {"--device", app / "device.json"});
    ASSERT_NO_FATAL_FAILURE(perform(program));

    const auto hasPlayed = [](const server::Call& call) { return call.field("stat") == "8"; };
    // Requests arrive in their own time, so this one is waited for. The two paths below are then
    // checked without a wait and must have been called by now.
    EXPECT_TRUE(
        eventually([&] { return std::ranges::any_of(server.calls("/gamedata/api/logStat"), hasPlayed); }));
    for (const char* path : {"/dso/", "/gamedata/api/logInstall"})
        EXPECT_FALSE(server.calls(path).empty()) << path;
    program.signal(SIGINT);
    expectCleanExit(program);
}

TEST_F(Program, TheStorefrontPlaysAndQuitsAtOnceBesideAServerThatNeverAnswers) {
    // Unanswered requests must hold up neither play nor the exit; the player skips the daily update.
    constexpr auto promptly = std::chrono::seconds(5);
    const SilentPort silent;
    const TemporaryFolder app;
    std::filesystem::copy(builtPath("apps/storefront"), app.path(), std::filesystem::copy_options::recursive);
    const std::string usualOrigin = server::LocalServer::originOf(server::LocalServer::usualPort);
    // Only the origin is exchanged, so the app asks for its usual paths at a port that stays
    // silent.
    writeFile(app / "services.json",
              replaceAll(readFile(builtPath("apps/storefront/services.json")), usualOrigin, silent.origin()));
    {
        WrapperHarness rehearsal({.app = "storefront", .seed = seed});
        // An empty optional gives the rehearsal no response either, so both runs go through the
        // same unanswered start.
        rehearsal.serve("http://", [](const Request&) { return std::optional<Response>(); });
        const auto tap = [&](std::string_view name) {
            const Point center = rehearsal.node(name).globalBounds().center();
            // Rounded to whole pixels, so the rehearsed tap and the real click fall on the same
            // spot.
            const Point at{roundHalfUp(center.x), roundHalfUp(center.y)};
            // This harness is no Rehearsal and records nothing by itself, so the cue is taken
            // here, again before the tap.
            cues.push_back(cueOf(rehearsal, focusAround(at), std::pair{at, at}));
            rehearsal.tap(at);
        };
        rehearsal.startUp();
        ASSERT_TRUE(
            rehearsal.runUntil([&] { return rehearsal.stage().findByName("skipUpdate") != nullptr; }));
        rehearsal.advanceFrames(2);
        tap("skipUpdate");
        rehearsal.startLauncher();
        rehearsal.advanceFrames(2);
        tap("btn_loadgame_mahjong");
        rehearsal.takeProblems();
    }
    Process program = start(app.path(), {"--device", app / "device.json"});
    ASSERT_NO_FATAL_FAILURE(perform(program));
    // Shows that the game has begun to talk to the wrapper before the program is told to stop.
    EXPECT_TRUE(eventually([&] { return contains(program.output(), "Log From API:"); })) << program.output();

    // Read before the signal is sent, so the whole way out is measured, on a clock that cannot be
    // set back.
    const auto stopped = std::chrono::steady_clock::now();
    program.signal(SIGINT);
    expectCleanExit(program);
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, promptly);
}

TEST_F(Program, ASecondCopyOnTheSameStorageSaysWhyAndEnds) {
    const auto isUp = [](const Process& copy) {
        return eventually([&] { return contains(copy.output(), "Fully Initialized."); });
    };
    Process first = start("mahjong");
    // The first copy has to be up before the second starts, or it would be open which of them gets
    // the folder.
    ASSERT_TRUE(isUp(first)) << first.output();

    Process second = start("mahjong");
    EXPECT_EQ(second.wait(), 1);
    // The output is compared whole, so the second copy may print nothing else, and it must name
    // the first one's process number.
    EXPECT_EQ(second.output(), "wyrmhollow: " + storage.path() +
                                   ": another copy of the app is running on this storage folder (process " +
                                   std::to_string(first.number()) +
                                   "); this one ends without touching the saves\n");

    // A copy on another folder is no concern of the first's.
    const TemporaryFolder elsewhere;
    // Not begun through start, which would put it on the shared storage folder.
    Process third(
        commandFor({"--app", joinPath(builtPath("apps"), "mahjong"), "--storage", elsewhere.path()}),
        display.environment());
    EXPECT_TRUE(isUp(third)) << third.output();
    for (Process* copy : {&first, &third}) {
        copy->signal(SIGTERM);
        expectCleanExit(*copy);
    }
}

TEST_F(Program, SaysWhyItCannotStart) {
    const TemporaryFolder broken;
    // The element is never closed, so the file exists but cannot be parsed. As it is no JSON
    // either, it serves again below as a bad device file.
    writeFile(broken / "application.xml", "<application>");
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> environment;
        const char* reason;
    } cases[] = {
        {{"--fullscreen"}, {}, "Usage"},
        {{"--seed", "many"}, {}, "Usage"},
        {{"--app", storage.path()}, {}, "application.xml: No such file"},
        {{"--app", broken.path()}, {}, "application.xml: malformed XML"},
        {{"--storage", storage.path(), "--device", broken / "application.xml"},
         display.environment(),
         "must be a JSON object"},
        {{}, {"DISPLAY=", "WAYLAND_DISPLAY=none"}, "there is no display"},
    };
    for (const auto& [options, environment, reason] : cases) {
        Process program(commandFor(options), environment);
        EXPECT_GT(program.wait(), 0) << reason;
        EXPECT_THAT(program.output(), HasSubstr(reason));
        // A sanitizer report also ends a program with a nonzero code, so the code alone would not
        // tell a refusal from a crash.
        EXPECT_THAT(program.output(), Not(HasSubstr("Sanitizer")));
    }
}

} // namespace
