/*
 * Keeps a thumbnail and a game variable in step both ways: a tap writes the value, and `update`
 * notices when the variable comes to hold it or loses it. A dark cover shows the state.
 */
#include "framework/menu/ImageSelectorThumb.h"

#include "framework/GameState.h"

namespace framework {

using namespace platform;

namespace {

constexpr double unlitCoverAlpha = 0.8;

} // namespace

ImageSelectorThumb::ImageSelectorThumb(Ref<Picture> picture, std::string varName, std::string varValue)
    : varName(std::move(varName)), varValue(std::move(varValue)) {
    setPicture(std::move(picture));
    setHandCursor(true);
    setLit(false);
    click.connect(*this, [this] { select(); });
    pointerOver.connect(*this, [this] { setLit(true); });
    // Hovering lights the thumbnail only for a while; leaving restores what the selection calls
    // for.
    pointerOut.connect(*this, [this] { setLit(selected); });
}

void ImageSelectorThumb::update() {
    const bool chosen = GameState::text(varName) == varValue;
    if (chosen && !selected) {
        // Goes through the full selection, so `selectedImageId` follows a change made elsewhere
        // too.
        select();
    } else if (!chosen && selected) {
        selected = false;
        setLit(false);
    }
}

void ImageSelectorThumb::disable() {
    disabled = true;
    setPicture(nullptr);
    setLit(false);
}

void ImageSelectorThumb::select() {
    if (disabled)
        return;
    selected = true;
    setLit(true);
    GameState::set(varName, varValue);
    GameState::set("selectedImageId", sceneId);
}

void ImageSelectorThumb::setLit(bool lit) {
    setCover(black, lit ? 0 : unlitCoverAlpha);
}

} // namespace framework
