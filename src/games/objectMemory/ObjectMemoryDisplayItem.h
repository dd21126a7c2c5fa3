#pragma once

#include "games/common/TurningCard.h"
#include "games/objectMemory/MemoryRules.h"
#include "platform/display/Bitmap.h"

namespace games {

/// A memorised object in the list: a picture to drag, or in matching mode a card.
class ObjectMemoryDisplayItem : public platform::Container {
public:
    struct Format {
        platform::Size cell;
        double margin = 0;
        /// Any style but "picture" shows no picture.
        std::string itemStyle;
        /// Whether a picture to drag lies on a card; matching always has cards.
        bool drawBack = true;
        std::string font;
    };

    ObjectMemoryDisplayItem(platform::XmlElement item, platform::Weak<platform::Bitmap> scenePicture,
                            const MemoryRules& rules);

    void formatItemDisplay(const Format& format);

    // A card.
    void revealItem();
    void hideItem();
    void markAsFound();

    // A picture to drag.
    void drawOriginalSize();
    void centerOn(platform::Point point);
    void returnToListPosition();

    platform::Size getOriginalSize() const { return myBitmap->localBounds().size(); }
    /// A new picture of the object on its place in the scene; it is empty unless the style is "picture".
    platform::Ref<platform::Bitmap> getHintBitmap() const;

    const platform::XmlElement myData;
    /// The object in the scene, hidden until it has been put back or paired.
    const platform::Weak<platform::Bitmap> revealBitmap;
    platform::Point listPosition;

private:
    void showOnly(const platform::Ref<platform::Bitmap>& picture);

    MemoryRules rules;
    platform::Ref<platform::Container> baseLayer = add<platform::Container>();
    platform::Ref<platform::Bitmap> myBitmap;
    platform::Ref<platform::Bitmap> listBitmap = platform::make<platform::Bitmap>();
    platform::Weak<TurningCard> card;
    platform::Weak<platform::Bitmap> checkBitmap;
    bool showsPicture = true;
};

} // namespace games
