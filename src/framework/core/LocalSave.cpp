/*
 * Copies a fixed set of game variables and the scene scores between the variable table and one
 * store. `read` fills the table from the store. `write` copies the other way, also sums up the
 * scores as XML for the bridge, and flushes last, so that the flush covers both the saved keys and
 * the scores.
 */
#include "framework/core/LocalSave.h"

#include "framework/ExternalAPIManager.h"
#include "framework/GameState.h"
#include "platform/base/Strings.h"
#include "platform/base/XmlElement.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>

namespace framework {

using namespace platform;

namespace {

// Bounds the scores in both directions, so `write` stores none that `read` would not look for.
constexpr int sceneScoreCount = 100;

constexpr std::string_view savedKeys[] = {
    "highestSceneReached",  "hardModeUnlocked", "savedLevel",
    "savedHints",           "highestLevel",     "currentMode",
    "casualMode",           "challengeMode",    "itemsToMemorizePerLevel",
    "matchingMode",         "matchingPreview",  "useFiltersAndTools",
    "useMagnifying",        "wordMode",         "pictureModeLocked",
    "silhouetteModeLocked", "wordModeLocked"};

bool isPlace(std::string_view key) {
    return key == "savedLevel" || key == "savedHints";
}

std::string sceneScoreKey(int scene) {
    return fmt::format("scene{}score", scene);
}

} // namespace

// The store is chosen once, by the first word of the name at this moment: "Boots 2" gives
// "saveStateBoots". The game name must therefore be set before this object is made.
LocalSave::LocalSave(Variables& variables)
    : variables(variables),
      store(Storage::current().store("saveState" + split(variables.gameName.text(), " ").front())) {}

void LocalSave::read() {
    for (const std::string_view key : savedKeys) {
        if (const Value& saved = store.data.get(key); !saved.isAbsent())
            variables.set(key, saved);
    }
    // Goes through all 100 scores without asking `totalScenes`, which is not-a-number until it is
    // set.
    for (int scene = 0; scene < sceneScoreCount; ++scene) {
        const std::string key = sceneScoreKey(scene);
        const Value& saved = store.data.get(key);
        variables.set(key, saved.isAbsent() ? Value(0) : saved);
    }
}

void LocalSave::write(Place place) {
    for (const std::string_view key : savedKeys) {
        if (place == Place::Replace || !isPlace(key))
            store.data.set(key, variables.get(key));
    }
    const XmlElement summary = writeSceneScores();
    if (ExternalAPIManager* bridge = ExternalAPIManager::REFERENCE())
        bridge->doAction("saveGame", summary.toString());
    store.flush();
}

XmlElement LocalSave::writeSceneScores() {
    XmlElement summary = XmlElement::parse("<saveGame/>", "saveGame");
    summary.setAttribute("highestSceneReached", formatNumber(variables.highestSceneReached));
    // While `totalScenes` is not-a-number the comparison is false, so no score is written and the
    // stored ones stay.
    for (int scene = 0; scene < variables.totalScenes && scene < sceneScoreCount; ++scene) {
        const std::string key = sceneScoreKey(scene);
        store.data.set(key, variables.get(key));
        summary.setAttribute(key, GameState::text(key));
    }
    return summary;
}

} // namespace framework
