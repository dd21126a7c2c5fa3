/*
 * Loads modules, movies and pictures through one loader on the harness's stage and checks what
 * they leave behind when they end or fail. The sample library starts a timer, a frame callback, a
 * tween and a sound, so a task count of zero after unloading means that they were cleared away.
 * Loading finishes only as the clock advances, and failures arrive as problems that name the file.
 * The last test scripts a device's extensions and checks their answers and the order of their
 * events.
 */
#include "platform/base/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/modules/ClassRegistry.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/modules/Movie.h"
#include "platform/tween/Tween.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;
using support::moduleFile;

struct Modules : Test {
    support::Harness harness;
    Ref<ModuleLoader> loader = harness.stage().add<ModuleLoader>();

    // Loads the sample and runs it for 250 ms, in which its 100 ms timer ticks twice. The content
    // must still be missing right after the call, since loading never completes inside it.
    Ref<DynamicObject> loadSample(DomainChoice choice = DomainChoice::New) {
        harness.package("game", moduleFile("<module main='Busy' code='sample'/>",
                                           {{"music.mp3", support::soundFile(300)}}));
        loader->load("game", choice);
        EXPECT_FALSE(loader->content());
        harness.advanceMs(250);
        return loader->findClass("sample.Api");
    }
};

// Repeats the whole cycle three times, because state left over from one round would show only in
// the next: the counter would read 4 instead of 2.
TEST_F(Modules, AModuleUnloadedFromInsideItsOwnCallLeavesNothingAndStartsAfresh) {
    for (int round = 0; round < 3; ++round) {
        const Ref<DynamicObject> api = loadSample();
        ASSERT_TRUE(api);
        const Weak<Node> content = loader->content();
        // A module loaded into a domain of its own does not show its classes to the application's
        // registry.
        EXPECT_FALSE(statics<ClassRegistry>().findClass("sample.Api"));

        // The sample calls this function from inside callBack and reads its own counter
        // afterwards, so its code and statics must outlast the unloading until that call has
        // returned.
        const Value quit = bindFunction(harness.owner(), [&](const ValueList&) {
            loader->unload();
            return Value();
        });
        EXPECT_EQ(api->call("callBack", {quit}), 2);
        EXPECT_FALSE(content);
        // The test still holds a reference to the object, but its methods went with the module.
        EXPECT_FALSE(api->has("callBack"));
        EXPECT_FALSE(harness.sounds.back().playing);
        EXPECT_EQ(harness.taskCount(), 0u);
    }
}

TEST_F(Modules, TweensAndErrorsBelongToTheirModule) {
    const Ref<DynamicObject> api = loadSample(DomainChoice::Current);
    EXPECT_EQ(statics<ClassRegistry>().findClass("sample.Api"), api);
    // Called from outside the module, so it must leave the module's tween running; the last check
    // sees x still growing.
    killAllTweens();
    const double x = loader->content()->x();

    std::string heard;
    loader->uncaughtError.connect(harness.owner(),
                                  [&](const std::exception& error) { heard = error.what(); });
    // The call itself returns normally. The error is thrown by a task posted from the module,
    // which is why the clock has to move before the loader can hear of it.
    api->call("failLater");
    harness.advanceMs(100);
    EXPECT_EQ(heard, "late failure");
    EXPECT_GT(loader->content()->x(), x);
}

TEST_F(Modules, WhatCannotBeLoadedIsNamed) {
    const Bytes good = moduleFile("<module/>");
    Bytes boastful = good;
    // In a ZIP file's central directory the uncompressed size of an entry stands 24 bytes after
    // this mark, lowest byte first. The entry now claims about 2 GB without the file having grown.
    boastful.replace(boastful.find("PK\1\2") + 24, 4, "\0\0\0\x7F", 4);
    Bytes corrupt = good;
    // Flips a single bit shortly before the central directory and leaves the length as it was.
    corrupt[corrupt.find("PK\1\2") - 3] ^= 1;

    const std::pair<Bytes, const char*> cases[] = {
        {"plain text", "neither a module file nor a PNG"},
        {Bytes("\x89PNG\r\n\x1a\n\0\0", 10), "PNG"},
        {good.substr(0, good.size() - 30), "cut off"},
        {boastful, "too large"},
        {corrupt, "damaged"},
        {support::zipFile({{"other", ""}}), "module.xml"},
        {moduleFile("<module"), "malformed"},
        {moduleFile("<module main='Busy'/>"), "main class"},
        {moduleFile("<module code='../games/sample'/>"), "not the name"},
        {moduleFile("<module code='absent'/>"), "cannot be opened"},
        {moduleFile("<module code='sample' main='Busy'/>"), "music.mp3"},
    };
    int failures = 0;
    loader->failed.connect(harness.owner(), [&] { ++failures; });
    for (const auto& [file, reason] : cases) {
        // Every case reuses the same loader, so a failed load must not hinder the next one.
        loader->loadBytes(file, "bad.qfm", DomainChoice::New);
        harness.advanceFrames();
        EXPECT_THAT(harness.takeProblems(), ElementsAre(AllOf(HasSubstr("bad.qfm"), HasSubstr(reason))));
        // In the last case Busy has already started its timer, frame callback and tween when it
        // asks for the missing music, so a half-built main object must be cleared away too.
        EXPECT_EQ(harness.taskCount(), 0u);
    }
    EXPECT_EQ(failures, std::ssize(cases));
}

TEST_F(Modules, AFailureLeavesTheQueryOutOfTheLog) {
    // One body begins like a ZIP file and the other does not, so the two fail for different
    // reasons. The colon directly after the path shows that the query was cut off.
    for (const char* body : {"PK damaged", "no picture"}) {
        harness.serve("http://ads.example/", body);
        loader->load("http://ads.example/a.qfm?device=secret");
        harness.advanceMs(100);
        EXPECT_THAT(harness.takeProblems(), ElementsAre(StartsWith("http://ads.example/a.qfm: ")));
    }
}

TEST_F(Modules, UnloadingCancelsALoad) {
    harness.serve("http://ads.example/", support::pngFile(3, 2));
    loader->load("http://ads.example/a.png");
    loader->unload();
    harness.advanceMs(100);
    EXPECT_FALSE(loader->content());

    // The same address again: a cancelled load must not keep a later one from completing.
    loader->load("http://ads.example/a.png");
    harness.advanceMs(100);
    EXPECT_EQ(loader->bounds(), (Rect{0, 0, 3, 2}));
}

TEST_F(Modules, MoviesHaveNamedChildrenFramesAndKeys) {
    loader->loadBytes(moduleFile(R"(<module><movie frameCount="11" play="once">
            <container name="page"><picture name="logo" file="a.png" width="20" x="5"/></container>
            <text name="late" frames="10,11" width="100" height="30">Hello</text>
            <shape name="slider" width="10" height="10"><key frame="1" x="0"/><key frame="11" x="100"/></shape>
        </movie></module>)",
                                 {{"a.png", support::pngFile(10, 10)}}),
                      "movie");
    // Four steps from frame 1 lead to frame 5. The slider moves 100 over ten frames, so it stands
    // at 40, and the text that begins on frame 10 is not shown yet.
    harness.advanceFrames(4);
    auto& movie = dynamic_cast<Movie&>(*loader->content());
    // The logo lies inside the page container, so the search has to go below the movie's own
    // children. Only a width is given, and the height stays at the file's 10.
    EXPECT_EQ(movie.findByName("logo")->bounds(), (Rect{5, 0, 20, 10}));
    EXPECT_EQ(movie.childByName("slider")->x(), 40);
    EXPECT_THAT(harness.texts(), IsEmpty());

    harness.advanceFrames(30);
    EXPECT_EQ(movie.currentFrame(), 11);
    EXPECT_THAT(harness.texts(), ElementsAre("Hello"));
    // Thirty more frames run far past the end. A movie that plays once stops on its last frame and
    // asks for no further ones.
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST(Extensions, AnswerAsTheDeviceFileSays) {
    support::Harness harness;
    harness.scriptDevice(R"({"ads": {"id": {"result": 7}, "fail": {"error": "refused"},
                                     "show": {"events": [{"afterMs": 500, "code": "closed", "level": "x"}, {"code": "shown"}]}}})");
    EXPECT_FALSE(ExtensionContext::create("other"));
    const auto context = ExtensionContext::create("ads");
    EXPECT_EQ(context->call("id"), 7);
    // A function the device file does not list gives an absent value, whereas one listed with an
    // error throws.
    EXPECT_TRUE(context->call("unlisted").isAbsent());
    EXPECT_THAT([&] { context->call("fail"); }, ThrowsMessage<Error>("refused"));

    std::string heard;
    context->status.connect(harness.owner(),
                            [&](const StatusEvent& event) { heard += event.code + ':' + event.level + ' '; });
    context->call("show");
    EXPECT_EQ(heard, "");
    harness.advanceMs(500);
    // Events follow their delay, not their place in the list: without afterMs an event is due at
    // once, and without a level it carries an empty one.
    EXPECT_EQ(heard, "shown: closed:x ");

    // Valid JSON of the wrong shape: a list at the top, a number for an extension, and a number
    // for an event.
    for (const char* bad : {"[]", R"({"a": 1})", R"({"a": {"f": {"events": [1]}}})"})
        EXPECT_THROW(harness.scriptDevice(bad), FileError) << bad;
}

} // namespace
} // namespace platform
