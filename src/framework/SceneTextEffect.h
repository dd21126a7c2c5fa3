#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

namespace platform {
class Tween;
}

namespace framework {

/// A short text that pops up over a board, plays its effects and leaves its parent. It takes no input. Each
/// text is drawn once for the life of the module, so it keeps the format of its first showing.
class SceneTextEffect : public platform::Container {
public:
    // Effects, to be combined. Unless `simpleTextOverlays` is "false", only the fade plays.
    static constexpr int FADE = 0x1;
    static constexpr int ZOOMIN = 0x10;
    static constexpr int FLOAT = 0x100;
    /// Wins over `ZOOMIN`.
    static constexpr int ZOOMOUT = 0x1000;
    static constexpr int SLIDERIGHT = 0x10000;

    /// Draws nothing yet. Without a format the text is black, 20 high and in the font `font1`; a format's
    /// alignment is replaced by left.
    explicit SceneTextEffect(std::string text = {}, int effects = 0, double x = 0, double y = 0,
                             double width = 400, double height = 100, platform::Filters filters = {},
                             std::optional<platform::TextFormat> format = {});

    /// Shows the text and starts its effects afresh; it needs no parent. Without effects the text stays,
    /// and an empty text changes nothing.
    void run();
    /// Hides it and takes it from its parent at once. Its effects run on unseen.
    void dispose();

    std::string text;
    /// The text's top-left corner at the start of a run, in the parent's coordinates.
    double textx;
    double texty;
    /// For the caller; drawing does not use them.
    double textwidth;
    double textheight;
    /// Milliseconds.
    double duration = 3000;
    int effects;
    platform::TextFormat startFormat;

    /// The last effect has ended. It comes after the hiding, and before the leaving.
    platform::Signal<> onComplete;

private:
    struct Cache;

    platform::Ref<platform::Picture> drawnText() const;
    void startEffects();
    platform::Tween startTween(double seconds);
    void tweenEnded();
    void leave();

    int runningTweens = 0;
};

} // namespace framework
