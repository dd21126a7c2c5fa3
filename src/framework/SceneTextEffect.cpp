/*
 * Draws a text into a cached picture and animates that picture with tweens. `run` resets the
 * object and starts a tween for each effect that applies; `runningTweens` counts them, and the one
 * that brings the count to 0 hides the object, emits `onComplete` and removes it. If no effect
 * applies, nothing triggers that end, and the caller has to use `dispose`.
 */
#include "framework/SceneTextEffect.h"

#include "framework/GameState.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Snapshot.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <map>

namespace framework {

using namespace platform;

namespace {

constexpr double defaultFontSize = 20;
constexpr Size largestText{700, 100};
constexpr double pictureMargin = 5;
constexpr double zoomedIn = 2;
constexpr double zoomedOut = 0.5;
constexpr double floatDistance = 20;
constexpr double slideDistance = 100;

} // namespace

struct SceneTextEffect::Cache {
    std::map<std::string, Ref<Picture>> pictures;
};

SceneTextEffect::SceneTextEffect(std::string text, int effects, double x, double y, double width,
                                 double height, Filters filters, std::optional<TextFormat> format)
    : text(std::move(text)), textx(x), texty(y), textwidth(width), textheight(height), effects(effects),
      startFormat(format.value_or(TextFormat{.font = GameState::text("font1"), .size = defaultFontSize})) {
    // The picture is cut to the width of the text, starting at the left edge of a much wider
    // field, so centred or right-aligned text would fall outside it.
    startFormat.align = TextAlign::Left;
    ignorePointer();
    setPosition({x, y});
    setFilters(std::move(filters));
}

void SceneTextEffect::run() {
    if (text.empty())
        return;
    add<Bitmap>(drawnText());

    killTweensOf(*this);
    // Killed tweens do not report their end, so a count left over from them would keep the new run
    // from finishing.
    runningTweens = 0;
    setVisible(true);
    setPosition({textx, texty});
    setAlpha(1);
    setScale(1);
    startEffects();
}

void SceneTextEffect::dispose() {
    if (!visible())
        return;
    setVisible(false);
    leave();
}

Ref<Picture> SceneTextEffect::drawnText() const {
    Ref<Picture>& picture = statics<Cache>().pictures[text];
    if (!picture) {
        const auto field = make<TextField>(text, startFormat);
        field->setSize(largestText);
        // A text 90 wide gives a picture 95 wide, while one of 900 is limited to 700 and gives
        // 705.
        picture = snapshot(*field, {std::min(field->textWidth(), largestText.width) + pictureMargin,
                                    std::min(field->textHeight(), largestText.height) + pictureMargin});
    }
    return picture;
}

void SceneTextEffect::startEffects() {
    const double seconds = duration / 1000;
    // With the default 3000 milliseconds the fade waits 1 second and lasts 1.5, so it is over at
    // 2.5, before the other effects end at 3.
    if (effects & FADE)
        startTween(seconds / 2).delay(seconds / 3).alpha(0);
    if (!GameState::vars().simpleTextOverlays.isFalse())
        return;
    if (effects & (ZOOMIN | ZOOMOUT))
        startTween(seconds).scale(effects & ZOOMOUT ? zoomedOut : zoomedIn);
    if (effects & FLOAT)
        startTween(seconds).y(texty - floatDistance);
    if (effects & SLIDERIGHT)
        startTween(seconds).x(textx + slideDistance);
}

Tween SceneTextEffect::startTween(double seconds) {
    ++runningTweens;
    return tween(*this, seconds).onComplete(*this, [this] { tweenEnded(); });
}

void SceneTextEffect::tweenEnded() {
    if (--runningTweens > 0)
        return;
    setVisible(false);
    onComplete.emit();
    leave();
}

void SceneTextEffect::leave() {
    removeChildren();
    removeFromParent();
}

} // namespace framework
