/*
 * Damages saves, updates and packaged modules on disk, then runs the app over them and checks what
 * it reports and that play goes on. Each test has its own copy of the built collection and its own
 * storage folder, and the options hand both to the Visitor. The damage is done before the Visitor
 * is created, so it meets the files as a fresh start would. Where problems are taken, the list is
 * matched whole and in order, so an extra report fails a test as surely as a missing one.
 */
#include "app/support/Visitor.h"
#include "platform/modules/Archive.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

/// The collection, in folders that a test may damage.
struct Sturdiness : testing::Test {
    TemporaryFolder app;
    TemporaryFolder storage;
    std::string save = storage / "stores/saveStatewyrmhollow.json";
    // Built from the two folders, so it has to be declared after them: members are initialised in
    // the order of their declaration.
    HarnessOptions options{.app = app.path(), .storageFolder = storage.path()};

    Sturdiness() {
        std::filesystem::copy(builtPath("apps/collection"), app.path(),
                              std::filesystem::copy_options::recursive);
    }

    // A zip archive keeps its directory at the end, so cutting the file after 5000 bytes loses it
    // and the archive cannot be opened. A shorter file would stay as it is.
    void truncate(const std::string& name) { writeFile(app / name, readFile(app / name).substr(0, 5000)); }

    /// Cuts one document of a module in half and leaves the archive itself sound.
    void truncateEntry(const std::string& name, const std::string& entry) {
        const Archive archive(readFile(app / name), name);
        Fields entries;
        // The archive is rebuilt from all its entries, so its directory and checksums fit the
        // halved document and only the reader of that document can notice.
        for (const std::string& each : archive.entries()) {
            const Bytes content = archive.read(each);
            entries.emplace_back(each, each == entry ? content.substr(0, content.size() / 2) : content);
        }
        writeFile(app / name, zipFile(entries));
    }

    static void playAndSave(Visitor& visitor, const std::string& game) {
        visitor.enter(game);
        visitor.startLevel(game);
        visitor.scorePoint(game);
        visitor.deactivate();
        visitor.activate();
        visitor.leave();
    }
};

TEST_F(Sturdiness, KilledAtAnyMomentASaveIsThePreviousOrTheNewOne) {
    for (useconds_t round = 0; round < 25; ++round) {
        // Only the child runs the loop, where it saves without end until it is killed; in the
        // parent the condition fails at once and the body is skipped.
        const pid_t saver = fork();
        for (Store store(save); saver == 0; store.flush()) {
            const int level = store.data.get("level").toInt() + 1;
            // The level goes in twice and the padding makes each write long, so a kill has a good
            // chance of landing inside one and a mixture of two saves would show.
            store.data = {{"level", level}, {"padding", std::string(200'000, 'x')}, {"check", level}};
        }
        // In the first round there is no save yet, and a kill before one exists would prove
        // nothing.
        while (!fileExists(save))
            usleep(1000);
        // The kill comes later each round, from 0 to 40.8 ms after the file is seen, to meet
        // different moments of a write.
        usleep(round * 1700);
        kill(saver, SIGKILL);
        // Waits until the child is truly gone, so that nothing writes while the save is read.
        waitpid(saver, nullptr, 0);

        const Store survivor(save);
        // A save that had been lost and started afresh would have no level, so zero fails here.
        ASSERT_GT(survivor.data.get("level").toInt(), 0);
        ASSERT_EQ(survivor.data.get("check"), survivor.data.get("level"));
    }
}

TEST_F(Sturdiness, ADamagedSaveIsNamedAndKept) {
    // The text breaks off after the colon, which makes it invalid JSON.
    writeFile(save, R"({"savedLevel":)");
    Visitor visitor(options);
    playAndSave(visitor, "hiddenObject");
    EXPECT_THAT(visitor.takeProblems(),
                ElementsAre(HasSubstr("saveStatewyrmhollow.json: the store is damaged")));
    // Both files must exist: the damaged text set aside, and a new save written by the play that
    // followed.
    EXPECT_TRUE(fileExists(save) && fileExists(save + ".damaged"));
}

TEST_F(Sturdiness, ASaveOfNonsenseLeavesEveryGamePlayable) {
    for (const char* nonsense : {"-1", "1e300", R"("x")", R"(["list"])", "2.5"}) {
        // The value replaces each @ as raw JSON, so the fields become in turn negative, huge, a
        // string, a list and a fraction.
        writeFile(
            save,
            replaceAll(
                R"({"savedLevel":@,"savedHints":@,"currentMode":@,"highestSceneReached":@,"highestLevel":@,
                                       "itemsToMemorizePerLevel":@,"casualMode":@,"musicOn":@})",
                "@", nonsense));
        Visitor visitor(options);
        for (const char* game : gameNames) {
            SCOPED_TRACE(std::string(game) + " with " + nonsense);
            visitor.enter(game);
            visitor.startLevel(game);
            visitor.leave();
        }
    }
}

TEST_F(Sturdiness, StorageThatCannotBeWrittenIsNamedOncePerFile) {
    // With a plain file named "stores", no path below it can be opened or created. Two games are
    // played, yet each store may be reported just once.
    writeFile(storage / "stores", "a file where the folder belongs");
    Visitor visitor(options);
    playAndSave(visitor, "memory");
    playAndSave(visitor, "hiddenDetective");
    EXPECT_THAT(visitor.takeProblems(),
                ElementsAre(HasSubstr("sel_name.json: Not a directory; it is not saved"),
                            HasSubstr("saveStatewyrmhollow.json: Not a directory; it is not saved")));
}

// Three kinds of damage in turn: an archive cut short, one that is missing, and a sound one with
// half a document inside. An intact game then has to play in the same run.
TEST_F(Sturdiness, ABrokenGameLeadsBackToTheLauncher) {
    truncate("memory.qfm");
    removeFile(app / "hiddenObject.qfm");
    truncateEntry("hiddenDetective.qfm", "config.xml");
    Visitor visitor(options);
    for (const std::string game : {"memory", "hiddenObject", "hiddenDetective"}) {
        visitor.pressButton("btn_loadgame_" + game);
        visitor.advanceMs(5000);
        EXPECT_THAT(visitor.takeProblems(), ElementsAre(HasSubstr(game + ".qfm")));
    }
    playAndSave(visitor, "mahjong");
}

TEST_F(Sturdiness, ADamagedUpdateIsSetAsideOnceAndThePackagedFileServes) {
    // One cut in half; one whose archive opens but whose biggest entry has a byte changed.
    const Bytes game = readFile(app / "mahjong.qfm");
    writeFile(storage / "files/mahjong.qfm", game.substr(0, game.size() / 2));
    Bytes scene = readFile(app / "wyrmhollow/0.qfm");
    const Archive archive(scene, "0.qfm");
    const auto entry =
        std::ranges::max(archive.entries(), {}, [&](auto& name) { return archive.read(name).size(); });
    const Bytes content = archive.read(entry);
    // Looks up 64 bytes from the middle of the entry in the raw archive, which finds them only if
    // the entry is stored uncompressed. The xor with a nonzero value is certain to change the
    // byte.
    scene[scene.find(content.substr(content.size() / 2, 64))] ^= 0x55;
    writeFile(storage / "files/wyrmhollow_0.qfm", scene);

    // Both starts share one storage folder: the first sets the updates aside, so the second finds
    // none and has nothing to report.
    for (int start = 0; start < 2; ++start) {
        Visitor visitor(options);
        playAndSave(visitor, "mahjong");
        const auto problems = visitor.takeProblems();
        if (start == 0)
            EXPECT_THAT(problems,
                        ElementsAre(HasSubstr("files/mahjong.qfm: the archive is damaged or cut off; it "
                                              "is kept as " +
                                              storage / "files/mahjong.qfm.damaged"),
                                    HasSubstr("files/wyrmhollow_0.qfm: its entry")));
        else
            EXPECT_THAT(problems, testing::IsEmpty());
    }
    EXPECT_EQ(readFile(storage / "files/mahjong.qfm.damaged"), game.substr(0, game.size() / 2));
    EXPECT_EQ(readFile(storage / "files/wyrmhollow_0.qfm.damaged"), scene);
}

TEST_F(Sturdiness, BrokenPackagesLeaveTheMenusUsable) {
    removeFile(app / "wyrmhollow/audioEmbed.qfm");
    truncate("wyrmhollow/menuEmbed.qfm");
    truncate("wyrmhollow/0.qfm");
    Visitor visitor(options);
    visitor.enter("mahjong");
    visitor.pressButton("Continue");
    visitor.advanceMs(500);
    EXPECT_THAT(visitor.takeProblems(), ElementsAre(HasSubstr("audioEmbed.qfm: "),
                                                    HasSubstr("menuEmbed.qfm: "), HasSubstr("0.qfm: ")));

    // The scene package is repaired while the app runs, so the level can start only if the earlier
    // failure is not remembered. The other two packages stay broken.
    writeFile(app / "wyrmhollow/0.qfm", readFile(builtPath("apps/collection/wyrmhollow/0.qfm")));
    visitor.startLevel("mahjong");
    visitor.scorePoint("mahjong");
    visitor.leave();
}

} // namespace
