#pragma once

#include "platform/modules/ModuleLoader.h"
#include "qfgamewrapper/support/WrapperHarness.h"

namespace support {

/// As the launcher's buttons name them.
inline constexpr std::array gameNames{"mahjong", "memory", "hiddenObject", "hiddenDetective"};

/// Someone in front of a multi-game app, who only taps and drags. It starts at the launcher. Whatever it
/// cannot do throws.
class Visitor : public WrapperHarness {
public:
    using Touch = std::function<void(platform::Point from, platform::Point to)>;

    /// `beforeStart` may script the device or serve replies that start-up asks for.
    explicit Visitor(HarnessOptions options = {.app = "collection"},
                     const std::function<void(Visitor&)>& beforeStart = {});

    /// Hears of each touch just before it is made.
    Touch beforeTouch;

    /// From the launcher to the game's title.
    void enter(const std::string& game);
    /// From the title into the first level, or the saved one, as far as the first move.
    void startLevel(const std::string& game);
    /// Makes one right move, and waits for its points.
    void scorePoint(const std::string& game);
    /// From any screen to the title, and from there to the launcher, by the game's own buttons.
    void returnToTitle();
    void leave();

    /// A button of that name that a tap would reach, or null.
    platform::Ref<platform::Node> button(std::string_view name) const;
    /// Waits for the button, too.
    void pressButton(std::string_view name);
    /// A tap when both points are the same.
    void touch(platform::Point from, platform::Point to);

    /// Empties the harness's records, which would otherwise grow with every trip.
    void forgetRecords();

    bool isInGame() const { return gameLoader() != nullptr; }
    /// Empty outside a game.
    std::string variable(const std::string& name) const;
    /// Runs `code` as one of the game's own events, where its statics are the game's.
    void inGame(const std::function<void()>& code);

private:
    platform::Ref<platform::ModuleLoader> gameLoader() const;
    void await(const std::string& what, const std::function<bool()>& condition);
    void touch(platform::Point point) { touch(point, point); }
    void makeRightMove(const std::string& game);
};

} // namespace support
