#pragma once

#include "games/objectMemory/ObjectMemoryDisplayItem.h"

namespace games {

/// The target circle on a memorised object's place, with the object's picture over it. What it holds is in
/// the scene's coordinates.
class ObjectMemoryPlacementSpot : public platform::Container {
public:
    explicit ObjectMemoryPlacementSpot(platform::Ref<ObjectMemoryDisplayItem> entry);

    /// In the parent's coordinates, as is the point of `reaches`.
    platform::Point center() const { return position() + circle->position(); }
    bool reaches(platform::Point point) const;
    void setGlowing(bool glowing);

    // The picture. Once it shows a hint, it stays as it is.
    void previewPicture();
    void fadePictureIn();
    void fadePictureOut();
    void showHint();
    bool showingHint() const { return hinted; }

    const platform::Ref<ObjectMemoryDisplayItem> correctItem;
    /// The wrong entry that lies here, if any.
    platform::Weak<ObjectMemoryDisplayItem> placedItem;

private:
    void showPicture(double alpha);

    platform::Ref<platform::Shape> circle;
    platform::Ref<platform::Bitmap> hintBitmap;
    bool hinted = false;
};

} // namespace games
