#include "framework/menu/GameElementItem.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/menu/MenuScreen.h"

namespace framework {

void GameElementItem::finishSetUp() {
    const auto myGameElement = AssetLibrary::getGameElement(myData.attribute("id"));
    if (!myGameElement)
        return;
    // A level that cannot start must still get the buttons that lead away from it.
    platform::CodeDomain::current().runEvent([&] { myGameElement->receiveData(myData); });
    // If the game has shown another screen meanwhile, the board may belong to that one now.
    if (!menuScreen || !menuScreen->isActive())
        return;
    ActionManager::doAction("gameElementAddedToStage");
    addChild(myGameElement);
}

} // namespace framework
