/*
 * Lays a mosaic over a sharp picture of the scene and swaps their order to open or close the view.
 * Derived tools supply the opening.
 */
#include "games/hiddenDetective/SearchTool.h"

#include "framework/effects/Mosaic.h"
#include "games/common/Scenes.h"
#include "platform/display/Snapshot.h"
#include "platform/tween/Tween.h"

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr MosaicSettings coverBlocks{.pixelSize = 10, .pixelOffset = 1, .whiteBackground = true};
constexpr double uncoveringSeconds = 2.5;

} // namespace

Ref<Picture> photograph(const Node& scene) {
    return snapshot(scene, sceneArea.size(), opaque(white));
}

SearchTool::SearchTool(const Node& scene) : sceneBitmap(add<Bitmap>(photograph(scene))) {
    const auto cover = add<Mosaic>(coverBlocks);
    cover->render(*sceneBitmap->picture(), sceneArea);
    filteredImage = cover;
    ignorePointer();
}

void SearchTool::lookThrough(Ref<Node> opening) {
    coverUp();
    // coverUp() has just put the sharp picture at the bottom; moving the mosaic there lifts the
    // picture above it, where the mask limits what shows.
    setChildIndex(*filteredImage, 0);
    sceneBitmap->setMask(std::move(opening));
}

void SearchTool::coverUp() {
    killTweensOf(*sceneBitmap);
    sceneBitmap->setAlpha(1);
    sceneBitmap->setFilters({});
    sceneBitmap->setMask(nullptr);
    setChildIndex(*sceneBitmap, 0);
}

void SearchTool::uncover() {
    // The sharp picture has to be whole and lowest first, so that it remains as the others fade.
    coverUp();
    for (const Ref<Node>& child : children()) {
        if (child != sceneBitmap)
            tween(*child, uncoveringSeconds).alpha(0);
    }
}

} // namespace games
