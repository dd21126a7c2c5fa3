/*
 * Scales a thumbnail to its room and paints the cover over its picture.
 */
#include "framework/menu/Thumbnail.h"

#include "framework/menu/ScenePictures.h"

namespace framework {

void Thumbnail::constrain(double maxWidth, double maxHeight) {
    if (bitmap->picture())
        setScale(scaleToFit(bitmap->picture()->size(), {maxWidth, maxHeight}));
}

void Thumbnail::setCover(platform::Rgb color, double alpha) {
    // Without this, translucent covers would pile up with each change.
    cover->clear();
    if (alpha > 0)
        cover->fillRect(bitmap->localBounds(), color, alpha);
}

} // namespace framework
