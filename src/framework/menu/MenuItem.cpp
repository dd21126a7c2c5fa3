/*
 * Maps the `type` of a document element to an item class and holds the resulting item at its place
 * on the screen. Construction and updates both go through `createItem`, which drops the old item,
 * looks up a maker in the table, and attaches what it returns. The holder owns position, name and
 * visibility; the item owns its content.
 */
#include "framework/menu/MenuItem.h"

#include "framework/core/ActionManager.h"
#include "framework/core/Utility.h"
#include "framework/menu/CPMStarItem.h"
#include "framework/menu/CPMStarItem2.h"
#include "framework/menu/CustomBar.h"
#include "framework/menu/CustomButtonWithStates.h"
#include "framework/menu/CustomIndicator.h"
#include "framework/menu/CustomStateButton.h"
#include "framework/menu/CustomTextInput.h"
#include "framework/menu/FlintEffectItem.h"
#include "framework/menu/GallerySelectorItem.h"
#include "framework/menu/GameElementItem.h"
#include "framework/menu/HiddenObjectSceneSelectorItem.h"
#include "framework/menu/MenuScreen.h"
#include "framework/menu/SceneSelectorItem.h"
#include "framework/menu/SceneViewItem.h"
#include "framework/menu/SharedPictureItem.h"

namespace framework {

using namespace platform;

namespace {

using ItemMaker = Ref<MenuItemBase> (*)(MenuScreen*, const XmlElement&);

// One instance per class gives all makers the same signature, so the table can hold plain function
// pointers.
template <class Item>
Ref<MenuItemBase> makeItem(MenuScreen* screen, const XmlElement& data) {
    Ref<MenuItemBase> item = make<Item>(screen, data);
    item->setUp();
    return item;
}

// A new item type needs a row here; the first matching name wins.
constexpr std::pair<std::string_view, ItemMaker> itemTypes[] = {
    {"static", makeItem<MenuItemBase>},
    {"button", makeItem<CustomButton>},
    {"stateButton", makeItem<CustomStateButton>},
    {"stateButton2", makeItem<CustomButtonWithStates>},
    {"indicator", makeItem<CustomIndicator>},
    {"bar", makeItem<CustomBar>},
    {"textInput", makeItem<CustomTextInput>},
    {"gameElement", makeItem<GameElementItem>},
    {"sceneSelector", makeItem<SceneSelectorItem>},
    {"hoSceneSelector", makeItem<HiddenObjectSceneSelectorItem>},
    {"gallerySelector", makeItem<GallerySelectorItem>},
    {"sceneViewer", makeItem<SceneViewItem>},
    {"sharedPicture", makeItem<SharedPictureItem>},
    {"flintEffect", makeItem<FlintEffectItem>},
    {"cpmstar", makeItem<CPMStarItem>},
    {"cpmstar2", makeItem<CPMStarItem2>},
};

ItemMaker makerOf(std::string_view type) {
    const auto found = std::ranges::find(itemTypes, type, [](const auto& each) { return each.first; });
    return found == std::end(itemTypes) ? nullptr : found->second;
}

} // namespace

MenuItem::MenuItem(MenuScreen& screen, XmlElement data) : menuScreen(&screen), myData(std::move(data)) {
    createItem();
    // Only the exact text "true" shows the holder, and a missing attribute counts as that. A
    // rebuild reads the position again but not these settings.
    setVisible(myData.attribute("visible", "true") == "true");
    setName(myData.attribute("name"));
    if (myData.attribute("mouseEnabled") == "false")
        ignorePointer();
}

void MenuItem::createItem() {
    // Empties the pointer before the lookup, so that an unknown type leaves the holder without an
    // item rather than with the old one.
    if (const auto replaced = std::exchange(myItem, nullptr))
        removeChild(*replaced);
    const ItemMaker maker = makerOf(myData.attribute("type"));
    if (!maker)
        return;
    // The item is completely set up before it gets a parent, so its set-up cannot rely on being on
    // the screen.
    myItem = maker(menuScreen.get(), myData);
    addChildAt(myItem, 0);
    setPosition(
        {Utility::calculateValue(myData.attribute("x")), Utility::calculateValue(myData.attribute("y"))});
}

void MenuItem::updateData(const XmlElement& element) {
    // Must precede the rebuild, which reads type, position and content from `myData`.
    myData = myData.replaceWith(element);
    createItem();
}

// The item stays in place and keeps its last look.
void MenuItem::dispose() {
    if (myItem)
        myItem->dispose();
}

void MenuItem::triggerAction() const {
    // Reads the element itself, so an action that a matching `state` gave the item is not used.
    ActionManager::doAction(myData.attribute("action"));
}

} // namespace framework
