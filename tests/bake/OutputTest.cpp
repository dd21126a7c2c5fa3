/*
 * Checks on real folders that baked results are stored and reused, and that an app folder follows
 * its recipe while unchanged files stay untouched.
 */
#include "Workshop.h"

#include "bake/output/AppFolder.h"

namespace bake {
namespace {

using Output = Workshop;

TEST_F(Output, TheOvenRepeatsAJobOnlyAfterAFailureASweepOrANewTool) {
    // Each run has a new oven, so a result that is reused comes from the folder.
    const auto run = [&](const std::string& tool, const std::string& ingredients, const Bytes& result) {
        return Oven(folder, tool).bake(ingredients, [=] { return result; }).get();
    };
    EXPECT_THROW(Oven(folder, "1").bake("a", []() -> Bytes { throw std::runtime_error("burnt"); }).get(),
                 std::runtime_error);
    EXPECT_EQ(run("1", "a", "first"), "first");
    EXPECT_EQ(run("1", "a", "second"), "first");
    EXPECT_EQ(run("2", "a", "third"), "third");

    Oven oven(folder, "2");
    // This use marks the result of tool 2 as needed. The sweep then removes that of tool 1, which
    // is why the fifth gets baked.
    oven.bake("a", {});
    oven.sweep();
    EXPECT_EQ(run("2", "a", "fourth"), "third");
    EXPECT_EQ(run("1", "a", "fifth"), "fifth");
}

TEST_F(Output, AnAppFolderLosesWhatItsRecipeNoLongerLists) {
    writeAppFolder(folder,
                   {{"kept", ready("same")}, {"sub/changed", ready("old")}, {"sub/dropped", ready("x")}});
    // With an older date, even a rewrite of the same content shows.
    const auto longAgo = last_write_time(folder / "kept") - std::chrono::hours(1);
    last_write_time(folder / "kept", longAgo);

    writeAppFolder(folder, {{"kept", ready("same")}, {"sub/changed", ready("new")}});
    EXPECT_EQ(last_write_time(folder / "kept"), longAgo);
    EXPECT_EQ(readFile(folder / "sub/changed"), "new");
    EXPECT_FALSE(exists(folder / "sub/dropped"));
}

} // namespace
} // namespace bake
