/*
 * Builds the button from an embedded picture and lays an empty text field over it, which setCount
 * fills later.
 */
#include "qfgamewrapper/gameservices/StoreButton.h"

#include "qfgamewrapper/assets/EmbeddedPicture.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// In the picture button's coordinates, since the field is its child: 40 by 32 at (65, 70).
constexpr Rect countBox{65, 70, 40, 32};

} // namespace

StoreButton::StoreButton(const std::string& pictureFile) {
    countField =
        addChild(embeddedButton(pictureFile))
            ->add<TextField>(
                "",
                TextFormat{.font = "Cooper Black", .size = 20, .color = white, .align = TextAlign::Center});
    countField->setPosition(countBox.origin());
    countField->setSize(countBox.size());
}

} // namespace qfgamewrapper
