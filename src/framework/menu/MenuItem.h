#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The positioned holder of one item of a screen. With a `type` that names no class it stays empty.
class MenuItem : public platform::Container {
public:
    MenuItem(MenuScreen& screen, platform::XmlElement data);

    const platform::XmlElement& data() const { return myData; }
    /// Null in an empty holder.
    MenuItemBase* item() const { return myItem.get(); }

    /// Builds the item, in place of the one that it has.
    void createItem();
    void update() { createItem(); }
    /// Changes the item's element in the document into a copy of `element`, and rebuilds the item.
    void updateData(const platform::XmlElement& element);
    void dispose();

    bool registerClick(double x, double y) { return myItem && myItem->registerClick(x, y); }
    void triggerAction() const;
    ImageExports exportPNG() { return myItem ? myItem->exportPNG() : ImageExports(); }

private:
    platform::Weak<MenuScreen> menuScreen;
    platform::XmlElement myData;
    platform::Ref<MenuItemBase> myItem;
};

} // namespace framework
