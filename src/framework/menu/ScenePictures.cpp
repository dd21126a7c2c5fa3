/*
 * Finds the full-size scene pictures in the asset list, and measures and cuts pictures for the
 * selectors and the viewer. A missing list counts as an empty one.
 */
#include "framework/menu/ScenePictures.h"

#include "framework/core/AssetLibrary.h"
#include "framework/playerUnique/DataXML.h"
#include "platform/base/Numbers.h"

namespace framework {

using namespace platform;

std::size_t scenePictureCount() {
    const auto list = AssetLibrary::getDataArray("images");
    return list ? list->entries.size() : 0;
}

Ref<Picture> scenePicture(double index) {
    const std::size_t position = toUnsigned(index);
    // Converting back exposes an index that is no whole position: 1.5, -1 and NaN all differ from
    // their converted value.
    if (double(position) != index || position >= scenePictureCount())
        return nullptr;
    // The cast gives null for an entry that is not a picture.
    return std::dynamic_pointer_cast<Picture>(AssetLibrary::getDataArray("images")->entries[position]);
}

std::optional<Rect> thumbAreaOf(std::size_t index) {
    const auto sets = DataXML::xml().children("imageSet");
    const XmlElement area = index < sets.size() ? sets[index].child("thumbArea") : XmlElement();
    if (!area)
        return std::nullopt;
    return Rect{area.number("x"), area.number("y"), area.number("width"), area.number("height")};
}

Ref<Picture> cutOut(const Picture& source, const Rect& area, Argb ground) {
    auto part = make<Picture>(toInt(area.width), toInt(area.height), ground);
    // The source is drawn shifted back by the area's corner: with an x of 200, its column 200
    // lands in column 0.
    part->copyPixels(source, source.rect(), Point{double(toInt(area.x)), double(toInt(area.y))} * -1,
                     Picture::Blend::Over);
    return part;
}

double scaleToFit(Size size, Size room) {
    return std::min(room.width / size.width, room.height / size.height);
}

} // namespace framework
