#pragma once

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/support/StandInHost.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

namespace framework {

using namespace platform;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr Rgb red = 0xFF0000;
inline constexpr Rgb green = 0x00FF00;
inline constexpr Rgb blue = 0x0000FF;

/// A small game module in an app folder of its own.
///
/// The module has a red "own.png" and the packages a blue "own.png", a green "shared.png", the sounds "music"
/// and "a.mp3" and "b.mp3" (2 seconds each) and, for levels 0 and 2 and for level 1, the scenes "0" and "1".
/// Its game registers the element "board", which runs its item's `run` attribute, and the action "note",
/// which adds its argument to `notes`.
class ModuleTest : public testing::Test {
protected:
    explicit ModuleTest(const HarnessOptions& options = {
                            .services = {{"gameDataBaseURL", "https://data.example/"},
                                         {"webAnalyticsBaseURL", "https://stats.example/"}}});

    /// Writes game.qfm. `content` follows `config` in the document, and `settings` lie inside that.
    void package(const std::string& content, const std::string& settings = {});
    void start(const std::string& content = R"(<menu id="root"/>)", const std::string& settings = {});
    /// Starts the game and shows a menu of these children.
    void show(const std::string& children, const std::string& settings = {});

    /// Adds the action's name to `notes` whenever it runs.
    void watch(const std::string& action);
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }
    TextField& fieldOf(const std::string& item) { return *findAll<TextField>(host.node(item)).at(0); }

    /// A package of those assets, each with its content.
    static Bytes packageOf(const Fields& assets, const std::string& attributes = {}, Fields documents = {});
    static std::string gameVar(const std::string& name, const std::string& value);

    Harness harness;
    StandInHost host{harness};
    std::vector<std::string> notes;
};

} // namespace framework
