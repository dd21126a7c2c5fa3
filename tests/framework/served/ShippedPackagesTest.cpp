/*
 * Loads the built audio and menu packages through `AssetLibrary` and checks that each name they
 * list gives a sound or a picture. The expected names come from reading the same packages directly
 * with `Module`, so the list does not depend on what the library has registered.
 */
#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "platform/modules/Module.h"
#include "platform/storage/Files.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace framework {
namespace {

using namespace platform;
using namespace support;

// Reads from the build's output, so the app's packages must have been built first.
std::string shipped(const std::string& package) {
    return readFile(builtPath(fmt::format("apps/collection/wyrmhollow/{}.qfm", package)));
}

std::vector<std::string> assetNamesOf(const std::string& package) {
    std::vector<std::string> names;
    const Module module(shipped(package), package);
    for (const ModuleAsset& asset : module.assets())
        names.push_back(asset.name);
    return names;
}

TEST(ShippedPackages, GiveEachNameItsOwnSoundOrPicture) {
    Harness harness;
    GameState::init();
    // Loading gets only the bare package name, so the folder has to come from this variable, which
    // must be set first.
    GameState::set("gameName", "wyrmhollow");
    Owner owner;
    int loaded = 0;
    for (const char* package : {"audioEmbed", "menuEmbed"}) {
        harness.package(fmt::format("wyrmhollow/{}.qfm", package), shipped(package));
        AssetLibrary::loadAssetPackage(owner, package, [&](PackageResult result) {
            EXPECT_EQ(result, PackageResult::Loaded);
            // Failed loads count too, so a failure shows up as a wrong result and not as a wait
            // that runs out.
            ++loaded;
        });
    }
    ASSERT_TRUE(harness.runUntil([&] { return loaded == 2; }));

    const std::vector<std::string> sounds = assetNamesOf("audioEmbed");
    const std::vector<std::string> pictures = assetNamesOf("menuEmbed");
    // The exact counts guard against assets that get lost in the build; adding or removing one
    // means changing them.
    EXPECT_EQ(sounds.size(), 17U);
    EXPECT_EQ(pictures.size(), 44U);
    for (const std::string& name : sounds)
        EXPECT_TRUE(AssetLibrary::getSoundAsset(name)) << name;
    for (const std::string& name : pictures)
        EXPECT_TRUE(AssetLibrary::getBitmap(name)) << name;

    // Names that share one file still get pictures of their own, so changing one leaves the other.
    for (const auto& [first, second] :
         {std::pair{"images/menu/win.jpg", "images/menu/lose.jpg"},
          std::pair{"images/menu/sceneSelect.jpg", "images/menu/selectFindStyle.jpg"}}) {
        const auto one = AssetLibrary::getBitmap(first);
        const auto other = AssetLibrary::getBitmap(second);
        // Stops here on a missing picture, because the comparison below dereferences both.
        ASSERT_TRUE(one && other);
        // Compares the references for identity; the next line compares the contents.
        EXPECT_NE(one, other);
        EXPECT_TRUE(std::ranges::equal(one->pixels(), other->pixels())) << first;
    }
    for (const char* unpackaged :
         {"sounds/startGame.mp3", "sounds/roundWin2.mp3", "sounds/foundObject11.mp3"})
        EXPECT_FALSE(AssetLibrary::getSoundAsset(unpackaged)) << unpackaged;
    EXPECT_FALSE(AssetLibrary::getBitmap("images/thumbs/33.jpg"));
}

} // namespace
} // namespace framework
