/*
 * Loads the launcher movie, fits it to the stage and walks its children, wiring each one up by the
 * parts of its name. Buttons go to bindLauncherButton, advert slots to adverts and web view slots
 * to newsFeed. Changing pages closes what the old page had open, then walks the new page in the
 * same way. currentPage is weak, since the movie owns its pages.
 */
#include "qfgamewrapper/launcher/Launcher.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/FileStorage.h"
#include "qfgamewrapper/MultiAppController.h"
#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/launcher/LauncherButtons.h"
#include "qfgamewrapper/overlays/OverlayManager.h"

#include <fmt/core.h>

namespace qfgamewrapper {

using namespace platform;

namespace {

// True for a container such as "page_2" while it is visible. Hidden pages are thus not walked
// until showPageNumber shows them.
bool isVisiblePage(Node& node) {
    return node.asContainer() && node.visible() && split(node.name(), "_")[0] == "page";
}

void debugScaleMode(const Stage& stage) {
    textDebug(fmt::format("Stage scaling mode is:{}", toString(stage.scaleMode())));
}

} // namespace

Launcher::Launcher(MultiAppController& controller)
    : adverts(controller), newsFeed(controller), controller(controller) {
    completed.connect(*this, [this] { onLoaded(); });
}

void Launcher::open() {
    setScaleX(ALSettings::getNumber("cox", 1));
    setScaleY(ALSettings::getNumber("coy", 1));
    const std::string address = FileStorage::getModulePath("combopicker");
    textDebug("Loading the launcher:" + address);
    debugScaleMode(controller.stage);
    load(address);
}

void Launcher::onLoaded() {
    fitToStage();
    // Recorded after fitting, because fitToStage may have just set ExactFit.
    recordedScaleMode = controller.stage.scaleMode();
    if (Container* root = content()->asContainer())
        parseChildren(*root);
}

void Launcher::fitToStage() {
    Stage& stage = controller.stage;
    if (stageScaling() == StageScaling::NoScaleForced) {
        textDebug("Combo Picker has loaded.");
        debugScaleMode(stage);
        // Sets the scale outright, replacing what open() took from "cox" and "coy". A stage twice
        // as wide as the landscape canvas gives a scaleX of 2.
        if (ALSettings::is("csc", "true")) {
            setScaleX(stage.stageWidth() / landscapeCanvas.width);
            setScaleY(stage.stageHeight() / landscapeCanvas.height);
        }
    } else if (!centerOnStage(*this, stage, controller.context)) {
        stage.setScaleMode(ScaleMode::ExactFit);
    }
}

// The new page is looked up before anything is closed, so a wrong number costs only a log line.
void Launcher::showPageNumber(const std::string& page) {
    const Container* root = content() ? content()->asContainer() : nullptr;
    const Ref<Node> next = root ? root->childByName("page_" + page) : nullptr;
    if (!next || !next->asContainer())
        return controller.log("Error: the launcher has no page_" + page, LogFunction::errorLevel);
    // Must come before parseChildren, which fills the new page's slots; afterwards it would close
    // those too.
    adverts.shutDownAd();
    newsFeed.leave();
    if (currentPage)
        currentPage->setVisible(false);
    currentPage = next->asContainer();
    // The page has to be visible before the walk, since parseContent skips slots whose parent is
    // hidden.
    currentPage->setVisible(true);
    parseChildren(*currentPage);
}

// Every direct child is parsed, but only the first is searched for nested children, and only if it
// is a container other than a visible page.
void Launcher::parseChildren(Container& container) {
    textDebug(fmt::format("children in combo picker: {}", container.childCount()));
    for (const Ref<Node>& child : container.children()) {
        textDebug("child name: " + child->name());
        // A visible page is walked for being one, and a second walk would fill its slots twice.
        if (child == container.childAt(0) && child->asContainer() && !isVisiblePage(*child)) {
            textDebug("We look deeper into initial levels, in case something is buried." + child->name());
            parseChildren(*child->asContainer());
        }
        parseChild(*child);
    }
}

// Text fields are matched by their full name, everything else by its first part.
// "event_reportGameState_mainMenu" checks the overlays for "main_menu"; any other third part is
// passed on unchanged.
void Launcher::parseChild(Node& child) {
    const std::vector<std::string> parts = split(child.name(), "_");
    if (auto* field = dynamic_cast<TextField*>(&child)) {
        if (child.name() == "txt_playerName")
            playerName.setNameField(*field);
        else if (child.name() == "txt_deviceId")
            playerName.setDeviceIdField(*field);
    }
    if (isVisiblePage(child)) {
        currentPage = child.asContainer();
        parseChildren(*currentPage);
    } else if (parts[0] == "event" && parts.size() > 2 && parts[1] == "reportGameState") {
        OverlayManager::checkOverlaysWithGameLocation(parts[2] == "mainMenu" ? "main_menu" : parts[2]);
    } else if (parts[0] == "content") {
        parseContent(child, parts);
    } else if (parts[0] == "btn") {
        bindLauncherButton(child, parts, controller, *this);
    }
}

// "content_ad300x250_main" shows an advert of type "main". An advert slot without a type is
// logged, while a web view without a name and an unknown kind are passed over silently.
void Launcher::parseContent(Node& slot, const std::vector<std::string>& parts) {
    if (parts.size() < 2) {
        controller.log("Error: " + slot.name() +
                       " is a content type but does not have additional parameters");
    } else if (parts[1] == "ad300x250" && parts.size() < 3) {
        controller.log("Error: " + slot.name() +
                       " is an game ad but does not have all the needed information.  Format should be "
                       "content_ad300x250_{type}");
    } else if (parts[1] == "ad300x250" && slot.parent()->visible()) {
        adverts.showIn(slot, parts[2]);
    } else if (parts[1] == "webview" && parts.size() > 2 && slot.parent()->visible()) {
        newsFeed.showIn(slot, parts[2]);
    }
}

} // namespace qfgamewrapper
