/*
 * Checks how the launcher brings its stored files up to date from a list on the data server before
 * it starts. UpdatingApp plays that server: offer adds an entry to the list and serves the
 * content, and stored reads back what ended up on disk. A file is replaced only if its listed md5
 * differs from the stored tag and the content matches that md5.
 */
#include "ServicesApp.h"
#include "platform/base/Digest.h"
#include "qfgamewrapper/FileStorage.h"
#include "support/Fixtures.h"

namespace qfgamewrapper {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

const std::string listAddress = "http://data.example/daily_level/lnf/";

// The packaged launcher contains a shape called "packaged", so a test can tell by name whether it
// or a downloaded launcher is running.
struct UpdatingApp : ServicesApp {
    explicit UpdatingApp(Size size = {600, 1024}) : ServicesApp({{"mod", "multi"}, {"dup", ""}}, size) {
        packageLauncher(R"(<shape name="packaged"/>)");
        // The list is put together when it is requested, so it includes every offer made up to
        // then.
        serve(listAddress,
              [this](const Request&) { return Response{.body = "<files>" + entries + "</files>"}; });
    }

    // The md5 is only what the list claims and need not fit the content, which is how a damaged
    // download is made. The listed size is 3 whatever the content, even for the launcher module.
    void offer(const std::string& name, const Bytes& content, const std::string& md5, double delayMs = 10) {
        entries += "<file name=\"" + name + "\" md5=\"" + md5 + "\" size=\"3\"/>";
        serve(
            listAddress + percentEncode(name) + "?",
            [content](const Request&) { return Response{.body = content}; }, delayMs);
    }

    /// What the storage directory holds.
    static std::map<std::string, Bytes> stored() {
        std::map<std::string, Bytes> files;
        for (const auto& file : std::filesystem::directory_iterator(FileStorage::getStorageDirectory())) {
            // Directories are left out, so the one named "blocked" does not appear in the result.
            if (file.is_regular_file())
                files[file.path().filename()] = readFile(file.path());
        }
        return files;
    }

    std::string entries;
};

TEST(DailyLevels, OnlyChangedFilesThatArriveWholeReplaceTheStoredOnes) {
    UpdatingApp app;
    const Bytes launcher = moduleFile(R"(<module><movie><shape name="updated"/></movie></module>)");
    // Both files start with the tag "tag". The list repeats it for "current", which therefore
    // keeps "old" although "new" is on offer; for "corrupt" it differs, but "ne" does not match
    // the digest of "new".
    for (const std::string name : {"current", "corrupt"}) {
        FileStorage::storeFile(name, "old");
        FileStorage::storeFile(name + ".md5", "tag");
    }
    // A directory occupies the file's name, so the content cannot be stored. The old tag has to
    // stay, or the file would count as up to date.
    FileStorage::storeFile("blocked.md5", "tag");
    std::filesystem::create_directory(FileStorage::getStorageDirectory() + "/blocked");
    // The digest is given in upper case: it must still match the content, and it is stored as
    // listed.
    app.offer("combopicker.qfm", launcher, toUpper(md5Hex(launcher)));
    app.offer("current", "new", "tag");
    app.offer("corrupt", "ne", md5Hex("new"));
    for (const char* name : {"blocked", "../escape", "a/b", "a\\b", ".hidden", ""})
        app.offer(name, "new", md5Hex("new"));

    app.startLauncher();
    EXPECT_TRUE(app.shows("updated"));
    EXPECT_FALSE(app.shows("skipUpdate"));
    EXPECT_THAT(app.stored(), UnorderedElementsAre(Pair("combopicker.qfm", launcher),
                                                   Pair("combopicker.qfm.md5", toUpper(md5Hex(launcher))),
                                                   Pair("current", "old"), Pair("current.md5", "tag"),
                                                   Pair("corrupt", "old"), Pair("corrupt.md5", "tag"),
                                                   Pair("blocked.md5", "tag")));
    // One problem for "corrupt", one for "blocked" and one for each of the five unusable names.
    EXPECT_THAT(app.takeProblems(), SizeIs(7));
}

// After 1,000 ms "quick" is complete and "slow" has nothing, so the mean is one half and the edge
// of the fill must lie between 142 and 146 pixels from the bar's start.
TEST(DailyLevels, TheBarShowsTheMeanAndSkippingDropsWhatIsUnderWay) {
    for (const auto& [size, bar] :
         {std::pair<Size, Point>{{600, 1024}, {117, 770}}, {ServicesApp::landscape, {329, 530}}}) {
        UpdatingApp app(size);
        app.offer("quick", "one", md5Hex("one"));
        app.offer("slow", "two", md5Hex("two"), 2000);
        app.startUp();
        app.advanceMs(1000);
        EXPECT_EQ(app.pixel(bar + Point{142, 0}), white);
        EXPECT_NE(app.pixel(bar + Point{146, 0}), white);

        app.tap(app.node("skipUpdate"));
        // Goes past the 2,000 ms of "slow", so a late reply that was still handled would show up
        // as a stored file or a second launcher start.
        app.advanceMs(3000);
        EXPECT_TRUE(app.shows("packaged"));
        EXPECT_THAT(app.debugLog, Contains(StartsWith("Loading the launcher")).Times(1));
        EXPECT_THAT(app.stored(), ElementsAre(Key("quick"), Key("quick.md5")));
    }
}

TEST(DailyLevels, TheLauncherStartsWhateverTheListIs) {
    // An empty list, one that is not well formed and a failed request must all end with the update
    // screen gone.
    for (const auto& [body, status] : {std::pair{"<files/>", 200}, {"<files", 200}, {"", 500}}) {
        UpdatingApp app;
        app.serve(listAddress, body, status);
        app.startLauncher();
        EXPECT_FALSE(app.shows("skipUpdate")) << body;
        app.takeProblems();
    }
}

} // namespace
} // namespace qfgamewrapper
