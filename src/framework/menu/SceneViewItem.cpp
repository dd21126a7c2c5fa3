/*
 * Shows one scene picture and changes it when the calculated index leads to another. The set-up
 * and the later state checks share `showCurrentPicture`.
 */
#include "framework/menu/SceneViewItem.h"

#include "framework/core/Utility.h"
#include "framework/menu/ScenePictures.h"

namespace framework {

using namespace platform;

void SceneViewItem::finishSetUp() {
    if (myData.attribute("mode", "originalImage") == "originalImage")
        view = add<Bitmap>();
    showCurrentPicture();
}

void SceneViewItem::checkStates() {
    if (skipUpdate)
        return;
    showCurrentPicture();
    MenuItemBase::checkStates();
}

void SceneViewItem::showCurrentPicture() {
    const auto picture = scenePicture(Utility::calculateValue(indexExpression));
    // The same picture again needs no new layout.
    if (!view || picture == view->picture())
        return;
    view->setPicture(picture);
    // A null picture has just emptied the view, and it has no size to fit.
    if (!picture || myData.attribute("contrainImageWithinBounds") == "false")
        return;
    const Size room = box(defaultSelectorArea);
    view->setScale(scaleToFit(picture->size(), room));
    // Half the spare room goes before the picture: 800 by 600 in a room of 1000 by 650 becomes
    // about 866.7 by 650 and sits at x 66.7, y 0.
    view->setPosition(Point{room.width - view->width(), room.height - view->height()} * 0.5);
}

} // namespace framework
