/*
 * Checks that stores survive damage, failed writes, odd names and killed processes. A store reads
 * its file when it is opened and writes it on flush, so most tests flush, open the same path again
 * or inspect the folder, and compare. A second process, forked by the test, shows that a folder
 * belongs to one running copy at a time. The final test plants unfinished files and starts a
 * harness on their folder to see which ones are removed.
 */
#include "platform/storage/Storage.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Stores : testing::Test {
    support::Harness harness;
    std::string path = harness.storageFolder() + "/stores/save.json";

    std::ptrdiff_t filesInStores() const {
        return std::ranges::distance(
            std::filesystem::directory_iterator(harness.storageFolder() + "/stores"));
    }
};

TEST_F(Stores, KeepEachValuesKind) {
    // Pairs that are easily confused: the text 3 and the number 3, null and unset, a real NaN and
    // the text "NaN". JSON has no NaN or infinity, so they need a notation of their own that
    // ordinary text must not be mistaken for.
    const ValueMap values{{"text", "3"},
                          {"number", 3},
                          {"nan", notANumber},
                          {"flag", false},
                          {"null", nullptr},
                          {"unset", Value()},
                          {"list", ValueList{"number", "NaN", -infinity, ValueList{}}},
                          {"map", ValueMap{{"tenth", 0.1}}}};
    Store& store = Storage::current().store("save");
    store.data = values;
    ASSERT_TRUE(store.flush());
    // A second store reads the file back from disk. Equality here must count two NaN values as the
    // same, which plain floating-point comparison does not.
    EXPECT_EQ(Store(path).data, values);
}

TEST_F(Stores, ADamagedOneIsSetAsideNeverOverwritten) {
    // Cut-off JSON, a list in place of a map, and valid JSON that no store would write. Each
    // damaged file gets the next free ending, so earlier ones are kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level":)", ".damaged"}, {"[1]", ".damaged2"}, {R"({"a":[7]})", ".damaged3"}};
    for (const auto& [content, ending] : cases) {
        writeFile(path, content);
        Store store(path);
        EXPECT_TRUE(store.data.empty());
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readFile(path + ending), content);
        EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("save.json")));
    }
}

TEST_F(Stores, AWriteThatFailsHalfwayLeavesThePreviousFile) {
    Store store(path);
    store.data.set("level", 1);
    store.flush();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit, to 100 bytes per file. A lowered hard limit could not be raised
    // again without privileges.
    const rlimit fullDisk{100, usual.rlim_max};
    // By default this signal would end the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    store.data.set("level", std::string(1000, 'x'));
    // The second attempt runs only if the first fails, and the two together must report a single
    // problem.
    const bool flushed = store.flush() || store.flush();
    // Restored before the checks, because the limit applies to everything the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(harness.takeProblems(), ElementsAre(HasSubstr("save.json")));
    EXPECT_EQ(Store(path).data.get("level"), 1);
    // The one file is the earlier save, so the failed attempts left no partial file beside it.
    EXPECT_EQ(filesInStores(), 1);
}

TEST_F(Stores, AnyTextNamesAStoreOfItsOwnInsideTheFolder) {
    // The names a/b and a%2fb must not end up in the same file, and 999 letters are more than
    // common file systems allow in a name. A store outside the folder or sharing a file would make
    // the count below too low.
    const std::vector<std::string> names{
        "", "..", "../../x", "/etc/x", "a/b", "a%2fb", std::string("a\0b", 3), std::string(999, 'n')};
    for (const std::string& name : names)
        EXPECT_TRUE(Storage::current().store(name).flush());
    EXPECT_EQ(filesInStores(), std::ssize(names));
}

TEST_F(Stores, OnlyRegularFilesWithinTheLimitAreRead) {
    writeFile(path, "12345");
    EXPECT_THROW(readFile(path, 4), FileError);
    // A device that never reaches its end, so it has to be refused by its kind and not by its
    // size.
    EXPECT_THROW(readFile("/dev/zero"), FileError);
    // System calls stop at the zero byte and would open the existing save file under a name that
    // was not asked for.
    EXPECT_THROW(readFile(path + '\0' + "more"), FileError);
}

/// A process other than the test's that owns a folder until it is killed.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& folder) {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            // The child holds the lock and sends one byte to say so, then sleeps until it is
            // killed, so its destructors never run.
            const FolderLock lock(folder);
            (void)!write(ready[1], "!", 1);
            for (;;)
                pause();
        }
        char signal = 0;
        // With the parent's writing end closed, the read returns even if the child dies before
        // sending its byte.
        close(ready[1]);
        (void)!read(ready[0], &signal, 1);
        close(ready[0]);
    }
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    /// As a kill would, with no chance to tidy up.
    void end() {
        // Zero means already ended and -1 a failed fork. Passed to kill, -1 would signal every
        // process the user may signal, and 0 the test's own group.
        if (process <= 0)
            return;
        kill(process, SIGKILL);
        // Waits until the process is really gone, so the folder is free when this returns. The
        // reset to zero makes the destructor's second call harmless.
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

private:
    pid_t process = 0;
};

TEST(StorageFolders, BelongToOneCopyOfTheAppAtATime) {
    const support::TemporaryFolder taken;
    const support::TemporaryFolder free;
    OtherCopy other(taken / "storage");
    try {
        const FolderLock second(taken / "storage");
        ADD_FAILURE() << "a second copy took the folder";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(taken / "storage: another copy of the app is running"));
    }
    EXPECT_TRUE(FolderLock(free.path()).held());

    other.end();
    // The lock file may still be there after the kill; what counts is whether a process holds it.
    EXPECT_TRUE(FolderLock(taken / "storage").held());

    // A link where the lock file belongs leads nowhere.
    std::filesystem::create_directories(taken / "linked");
    std::filesystem::create_symlink(free / "outside", taken / "linked/lock");
    // Following the link would create a file outside the folder. The lock is not held in this
    // case, but nothing is thrown.
    EXPECT_FALSE(FolderLock(taken / "linked").held());
    EXPECT_FALSE(std::filesystem::exists(free / "outside"));
}

TEST(StorageFolders, LoseWhatKilledCopiesLeftAndKeepWhatRunningOnesWrite) {
    // No process can have a number this high.
    const std::string ended = ".99999999.part";
    const std::string running = '.' + std::to_string(getpid()) + ".part";
    const support::TemporaryFolder storage;
    const std::vector<std::string> abandoned{"files/mahjong.qfm" + ended, "stores/save.json" + ended,
                                             "documents/shared/picture.jpg" + ended};
    // Kept are a finished file, the part of a process that is running, names without a whole
    // number before the ending, and a part outside the folders that are searched.
    const std::vector<std::string> kept{
        "files/mahjong.qfm", "files/level.xml" + running, "files/x.part",
        "files/x.y.part",    "stores/save.json.12a.part", "elsewhere" + ended};
    for (const std::string& name : abandoned)
        writeFile(storage / name, "unfinished");
    for (const std::string& name : kept)
        writeFile(storage / name, "kept");

    // Built only after the files are in place, because starting on the folder is what clears it.
    const support::Harness restarted({.storageFolder = storage.path()});
    for (const std::string& name : abandoned)
        EXPECT_FALSE(fileExists(storage / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fileExists(storage / name)) << name;
}

} // namespace
} // namespace platform
