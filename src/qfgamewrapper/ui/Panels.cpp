/*
 * Helpers for panels over a game: they switch the game's touch input, walk a loaded movie's
 * children and place a button by game state. bindPanelButtons() is a walk by visitPanelChildren()
 * whose visitor looks up each child's name among the commands.
 */
#include "qfgamewrapper/ui/Panels.h"

#include "platform/Application.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/ui/StageButtonAdapter.h"

namespace qfgamewrapper {

using namespace platform;

void setGameTouch(GameTouch touch) {
    const QFGameWrapper& wrapper = QFGameWrapper::instance();
    // The flag alone is not enough, since the reference is followed below.
    if (!wrapper.usesGpuFramework || !wrapper.gpuFrameworkReference)
        return;
    guarded("Could not switch the game's touch input.", [&] {
        // If "currentRoot" does not give an object, the touch input stays as it is.
        if (const auto root = DynamicObject::from(wrapper.gpuFrameworkReference->get("currentRoot")))
            root->set("touchable", touch == GameTouch::On);
    });
}

void visitPanelChildren(Container& movie, const std::string& panelName,
                        const std::function<void(Node&)>& visit) {
    textDebug("children in " + panelName + ": " + std::to_string(movie.childCount()));
    for (const Ref<Node>& child : movie.children()) {
        textDebug("child name: " + child->name());
        // The inner level is visited before the child that holds it. With children A and B, and C
        // and D inside A, the order is C, D, A, B.
        if (child == movie.childAt(0)) {
            textDebug("We look deeper into initial levels, in case something is buried." + child->name());
            if (Container* inner = child->asContainer())
                visitPanelChildren(*inner, panelName, visit);
        }
        visit(*child);
    }
}

void bindPanelButtons(Container& movie, const std::map<std::string, Command>& commands) {
    visitPanelChildren(movie, "panel", [&](Node& child) {
        // The adapter is a temporary; the binding stays with the child. Names without a command
        // are passed over.
        if (const auto command = commands.find(child.name()); command != commands.end())
            StageButtonAdapter(child, command->second);
    });
}

bool showOnMainMenuOnly(const Ref<Node>& button, const std::string& gameState) {
    if (gameState == "main_menu")
        Application::current().stage().addChild(button);
    else
        button->removeFromParent();
    return button->isOnStage();
}

} // namespace qfgamewrapper
