#pragma once

#include "framework/core/GameElement.h"
#include "games/hiddenObject/HiddenObjectDisplayItem.h"
#include "platform/display/Shape.h"

namespace games {

class HiddenObjectItem;

/// The list of objects to find: the game element "itemList". Its whole area takes clicks.
class HiddenObjectFindTheseDisplay : public framework::GameElement {
public:
    /// Counts that hold over those of the menu item.
    struct GridOverrides {
        double hCount;
        double vCount;
    };

    explicit HiddenObjectFindTheseDisplay(std::string popupTextFont);

    void receiveData(const platform::XmlElement& itemXml) override;

    void clearItems();
    /// The entry shows from the next `renderDisplay` on.
    void addItem(const platform::XmlElement& entry);
    void itemFound(const HiddenObjectItem& object);
    void renderDisplay(std::optional<GridOverrides> overrides = {});
    /// Dims the list under "Tap to continue", until the next layout.
    void showContinue();

private:
    platform::Size size() const { return {myData.number("width"), myData.number("height")}; }
    void formatEntry(std::size_t index, platform::Size cell);
    void layOutGrid(std::optional<GridOverrides> overrides);
    void layOutColumn();

    std::string popupTextFont;
    platform::XmlElement myData;
    double margin = 0;
    std::vector<platform::Ref<HiddenObjectDisplayItem>> itemList;
    platform::Ref<platform::Shape> clickArea = add<platform::Shape>();
    platform::Ref<platform::Container> listLayer = add<platform::Container>();
    platform::Ref<platform::Container> messageLayer = add<platform::Container>();
};

} // namespace games
