#pragma once

#include "framework/core/VariableTable.h"

namespace framework {

/// The declared game variables, with their types and start values. A number without one is not-a-number.
struct Variables : VariableTable {
    /// Adds those that only documents use, and that therefore need no field.
    Variables();

    static constexpr double fullHintPower = 1000;

    // Progress. Levels and scenes count from 0.
    double& currentLevel = number("currentLevel", 0);
    double& highestLevel = number("highestLevel", 0);
    /// Thumbnails above it are locked.
    double& highestSceneReached = number("highestSceneReached", 0);
    double& savedLevel = number("savedLevel");
    double& savedHints = number("savedHints");
    /// How many levels there are; the game sets it.
    double& totalScenes = number("totalScenes");
    double& currentScene = number("currentScene", 0);

    // Modes.
    /// The name of the menu that levels are shown in.
    TextVariable& currentMode = text("currentMode");
    TextVariable& casualMode = text("casualMode", "false");
    TextVariable& challengeMode = text("challengeMode", "false");
    TextVariable& hardModeUnlocked = text("hardModeUnlocked", "false");
    TextVariable& cheatsOn = text("cheatsOn", "false");

    // The running game.
    double& score = number("score");
    /// The level's number as the player sees it.
    double& displayPageNumber = number("displayPageNumber");
    /// Seconds.
    double& timeLeft = number("timeLeft");
    double& itemsLeft = number("itemsLeft");
    double& hintsLeft = number("hintsLeft");
    double& hintPower = number("hintPower", fullHintPower);
    TextVariable& hintAvailable = text("hintAvailable", "true");
    TextVariable& gameInProgress = text("gameInProgress", "false");
    TextVariable& gamePaused = text("gamePaused", "false");
    TextVariable& loadingNextLevel = text("loadingNextLevel", "false");
    TextVariable& showNextLevel = text("showNextLevel", "false");
    TextVariable& showNextItem = text("showNextItem", "false");
    TextVariable& showBonusRoundMessage = text("showBonusRoundMessage", "false");

    // Tile matching.
    double& mahjongTileMultiplier = number("mahjongTileMultiplier", 0);

    // Object memory.
    double& itemsToMemorizePerLevel = number("itemsToMemorizePerLevel", 3);
    TextVariable& matchingMode = text("matchingMode", "false");
    TextVariable& matchingPreview = text("matchingPreview", "true");
    TextVariable& memorizeState = text("memorizeState", "true");
    TextVariable& placementState = text("placementState", "false");
    TextVariable& showingBonusSequence = text("showingBonusSequence", "false");
    TextVariable& answeringBonusSequence = text("answeringBonusSequence", "false");

    // Hidden object.
    double& itemsToFindPerLevel = number("itemsToFindPerLevel", 9);
    double& timeSpeedGrowth = number("timeSpeedGrowth", 4);
    double& scoreMultiplierGrowth = number("scoreMultiplierGrowth", 2);
    double& comboMult = number("comboMult", 1);
    TextVariable& roundText = text("roundText", "!");
    TextVariable& colorMode = text("colorMode", "false");
    TextVariable& scrambleMode = text("scrambleMode", "false");
    TextVariable& useZoom = text("useZoom", "false");
    TextVariable& showAlternateDisplayItems = text("showAlternateDisplayItems", "false");
    TextVariable& pictureModeLocked = text("pictureModeLocked", "false");
    TextVariable& silhouetteModeLocked = text("silhouetteModeLocked", "false");
    TextVariable& wordModeLocked = text("wordModeLocked", "false");

    // Hidden detective.
    TextVariable& useFiltersAndTools = text("useFiltersAndTools", "true");
    TextVariable& useMagnifying = text("useMagnifying", "true");
    TextVariable& wordMode = text("wordMode", "true");

    // Sound.
    TextVariable& musicOn = text("musicOn", "true");
    TextVariable& soundsOn = text("soundsOn", "true");
    TextVariable& musicVolume = text("musicVolume", "1");
    /// An asset name.
    TextVariable& currentMusic = text("currentMusic", "music");

    // Menus and texts.
    TextVariable& currentMenuName = text("currentMenuName", "startingValue");
    /// Goes before each menu's id, in spite of its name.
    TextVariable& menuAppend = text("menuAppend", "");
    TextVariable& disableMenuTransitions = text("disableMenuTransitions", "false");
    TextVariable& menuTransitionTime = text("menuTransitionTime", "1");
    TextVariable& transitionToUse = text("transitionToUse", "crossFase");
    bool& useCustomTransition = flag("useCustomTransition", false);
    bool& useCustomTransitionTime = flag("useCustomTransitionTime", false);
    double& customTransitionTime = number("customTransitionTime", 1);
    double& fontScale = number("fontScale", 1);
    TextVariable& skipTextResize = text("skipTextResize", "false");
    TextVariable& skipTranslations = text("skipTranslations", "false");
    TextVariable& simpleTextOverlays = text("simpleTextOverlays", "false");

    // The module and its surroundings.
    TextVariable& gameName = text("gameName", "gameNameNotDefined");
    double& nativeGameWidth = number("nativeGameWidth");
    double& nativeGameHeight = number("nativeGameHeight");
    TextVariable& fullScreenMode = text("fullScreenMode", "false");
    bool& allowResize = flag("allowResize", true);
    bool& mobileApp = flag("mobileApp", false);
    double& orgFrameRate = number("orgFrameRate");
    TextVariable& host = text("host");
    TextVariable& playerName = text("playerName", "playerName");
    TextVariable& showLevelAds = text("showLevelAds", "false");
    TextVariable& showStartAd = text("showStartAd");

    // Loading. The "percents" run from 0 to 1.
    double& loadingPercent = number("loadingPercent");
    double& swfLoadingPercent = number("swfLoadingPercent", 1);
    TextVariable& externalAssetDownloadPercent = text("externalAssetDownloadPercent");
    TextVariable& gameReady = text("gameReady", "false");
    TextVariable& useExternalSceneData = text("useExternalSceneData", "false");
};

} // namespace framework
