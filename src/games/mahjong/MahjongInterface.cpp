/*
 * Runs a tile level from the deal to the move to the next scene. A press goes to mouseDown(),
 * which selects a tile or matches it with the selected one; a match leaves the board's list at
 * once, then scores and goes to the tray after a short delay. When the board is empty, the
 * background regains its colour, a prompt appears, and a tap leads through endLevel() to
 * nextLevel(). The delayed steps hang on level(), whose callbacks nextLevel() cancels, and a null
 * `chipsContainer` marks that no level is in play.
 */
#include "games/mahjong/MahjongInterface.h"

#include "framework/GameState.h"
#include "framework/SceneTextEffect.h"
#include "framework/core/ActionManager.h"
#include "framework/menu/MenuScreenManager.h"
#include "games/common/LevelFlow.h"
#include "games/common/SceneObject.h"
#include "games/common/Scenes.h"
#include "games/common/Sounds.h"
#include "games/mahjong/MahjongData.h"
#include "games/mahjong/MahjongGame.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <fmt/core.h>

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr int basePairs = 6;
constexpr int pairsPerLevel = 3;
constexpr int hintsPerLevel = 10;
constexpr int reshuffleKey = '1';

constexpr const char* font = "Cooper Black";
constexpr double scoreTextSize = 28;
/// From the tile's corner to that of the text, which then lies on the middle of the face.
constexpr Point scoreTextOffset{12, 32};
constexpr double buttonTextSize = 36;
constexpr double buttonTop = MahjongBoard::sceneHeight - 80;
constexpr GlowFilter buttonOutline{.color = black, .blurX = 3, .blurY = 3, .strength = 20};

// Seconds.
constexpr double startSoundDelay = 0.5;
constexpr double crossFadeDelay = 0.5;
constexpr double crossFadeTime = 3;
constexpr double trayDelay = 0.31;
constexpr double levelEndDelay = 1;
constexpr double coloringTime = 2;
constexpr double buttonDelay = 1;
constexpr double buttonFadeInTime = 2;
constexpr double buttonFadeOutTime = 0.5;
constexpr double advanceDelay = 1.5;

// Null when no ancestor is a menu manager; onAddedToStage() then does not attach the tray.
Container* menuManagerOf(const Node& node) {
    Container* ancestor = node.parent();
    while (ancestor && !dynamic_cast<MenuScreenManager*>(ancestor))
        ancestor = ancestor->parent();
    return ancestor;
}

} // namespace

MahjongInterface::MahjongInterface(MahjongGame& holder) : holder(&holder) {
    GameState::vars().totalScenes = double(GameData::levels(MahjongData::xml()).size());
    onAction("showHint", [this] { showHint(); });
    onAction("pauseGame", [this] { setPaused(true); });
    onAction("resumeGameButton", [this] { setPaused(false); });
    addedToStage.connect(*this, [this] { onAddedToStage(); });
}

void MahjongInterface::beginLevel() {
    levelRecord = currentLevelRecord(MahjongData::xml());
    const XmlElement scene = currentScene(MahjongData::xml());
    // Set before the tiles are made, since getLevelTilesToPlay() reads it.
    GameState::vars().mahjongTileMultiplier = GameState::vars().currentLevel + 1;
    if (const auto action = levelRecord.findAttribute("onEnterAction"))
        ActionManager::doAction(*action);

    showBackground(scene);
    const auto [listA, listB] = getLevelTilesToPlay(scene);
    combo = {};
    GameState::vars().score = 0;
    setHints(hintsPerLevel);

    chipsContainer = add<MahjongBoard>();
    chipsContainer->generateBoard(listA, listB);
    // generateBoard() has begun a half-second glide to the middle. This call with no duration ends
    // it and puts the board there at once.
    chipsContainer->centerGrid();
    delayedCall(level(), startSoundDelay, [] { playSound("chipsStart"); });
    recordLevelStart();
}

void MahjongInterface::abandonLevel() {
    emptyTray();
    // The tray would stay hidden if the level were left during a pause, as setPaused() hides it.
    // It hangs on the menu manager, so removeChildren() does not take it along.
    undoContainer->setVisible(true);
    removeChildren();
    backgroundBitmap = nullptr;
    chipsContainer = nullptr;
    currentChip = lastChip = nullptr;
}

MahjongBoard::Pairs MahjongInterface::getLevelTilesToPlay(const XmlElement& scene) {
    // At `currentLevel` 0 the multiplier is 1, which makes 6 + 3 * 1 = 9 pairs, or 18 tiles.
    const int totalTilePairs = basePairs + pairsPerLevel * toInt(GameState::vars().mahjongTileMultiplier);
    MahjongBoard::Pairs pairs;
    for (const std::string& source :
         MahjongData::pairPictures(scene, std::size_t(std::max(totalTilePairs, 1)))) {
        for (MahjongBoard::Tiles* list : {&pairs.listA, &pairs.listB}) {
            MahjongTile* tile = list->emplace_back(make<MahjongTile>(source)).get();
            tile->pointerDown.connect(level(), [this, tile] { mouseDown(refTo(*tile)); });
        }
    }
    return pairs;
}

void MahjongInterface::showBackground(const XmlElement& scene) {
    backgroundBitmap = add<Bitmap>(pictureOf(scene.child("item")));
    desaturate(*backgroundBitmap);
    // The exchange empties `tempImage`, so a picture is faded out just once. The cover lies over
    // the new grey background, stays for half a second and is gone after 3.5.
    if (const auto previous = std::exchange(holder->tempImage, nullptr)) {
        Bitmap* cover = add<Bitmap>(previous).get();
        Tween fade = tween(*cover, crossFadeTime).delay(crossFadeDelay).alpha(0);
        fade.onComplete(*cover, [cover] { cover->removeFromParent(); });
    }
}

void MahjongInterface::onAddedToStage() {
    if (Container* manager = menuManagerOf(*this))
        manager->addChild(undoContainer);
    stage()->keyDown.connect(level(), [this](const KeyEvent& key) {
        if (key.keyCode == reshuffleKey)
            shuffleExistingPieces();
    });
}

void MahjongInterface::setPaused(bool paused) {
    GameState::vars().gamePaused.setFlag(paused);
    undoContainer->setVisible(!paused);
}

void MahjongInterface::mouseDown(const MahjongBoard::Tile& tile) {
    if (!tile->availableToBeRemoved())
        return;
    lastChip = tile;
    playSound(tile == currentChip ? "chipDrop" : "chipTake");
    if (tile == currentChip)
        select(nullptr);
    else if (currentChip && currentChip->tileType == tile->tileType)
        removePair({std::exchange(currentChip, nullptr), tile});
    else
        select(tile);
}

void MahjongInterface::select(const MahjongBoard::Tile& tile) {
    if (currentChip)
        currentChip->removeHighlight();
    currentChip = tile;
    if (currentChip)
        currentChip->highlight();
}

void MahjongInterface::removePair(const MahjongBoard::Tiles& pair) {
    for (const MahjongBoard::Tile& tile : pair) {
        tile->startRemoval();
        chipsContainer->removeTile(tile);
    }
    // The places just freed may unlock neighbours, and the player can go on before the pair
    // reaches the tray.
    chipsContainer->checkLockedTiles();
    delayedCall(level(), trayDelay, [this, pair] { moveToTray(pair); });
    // The wait of one second is longer than the 0.31 of `trayDelay`, so the last pair is scored
    // before the level winds up.
    if (chipsContainer->placedTiles().empty())
        delayedCall(level(), levelEndDelay, [this] { prepareToEnd(); });
}

void MahjongInterface::moveToTray(const MahjongBoard::Tiles& pair) {
    // Runs before the tiles go to the tray, because the score text is placed by the tile's
    // position on the board.
    addScore();
    for (const MahjongBoard::Tile& tile : pair)
        undoContainer->addTile(tile);
}

void MahjongInterface::addScore() {
    // Reads the step before addPair() raises it: the first pair plays number 1 and earns 150, the
    // next in time plays 2 and earns 300.
    playSound(fmt::format("vellip_Right_Set{}", combo.comboLevel()));
    showScoreText(combo.addPair());
    GameState::vars().score = combo.levelScore();
    // The old timer would cut the new window short. That window uses the raised step, so the first
    // pair leaves 2.5 seconds for the next, and at step six it is 1.5.
    comboReset.kill();
    comboReset = delayedCall(level(), combo.window(), [this] { combo.resetCombo(); });
}

void MahjongInterface::showScoreText(int points) {
    const Point corner = lastChip->position() + chipsContainer->position() + scoreTextOffset;
    const auto text = add<SceneTextEffect>(
        std::to_string(points), SceneTextEffect::FADE | SceneTextEffect::FLOAT, corner.x, corner.y);
    text->startFormat = {font, scoreTextSize, black};
    text->setFilters({GlowFilter{.color = white}});
    text->run();
}

void MahjongInterface::showHint() {
    if (!chipsContainer || hintsAvailable == 0)
        return;
    const MahjongBoard::Tiles pair = chipsContainer->findFreePair();
    for (const MahjongBoard::Tile& tile : pair)
        tile->blink();
    if (!pair.empty())
        playSound("hintShake");
    setHints(hintsAvailable - 1);
}

void MahjongInterface::setHints(int count) {
    hintsAvailable = count;
    GameState::vars().hintsLeft = count;
}

void MahjongInterface::shuffleExistingPieces() {
    if (!chipsContainer || chipsContainer->placedTiles().empty())
        return;
    undoContainer->forgetTiles();
    chipsContainer->shuffleExistingPieces();
    // The selected tile may now be locked, and mouseDown() ignores locked tiles, so a press could
    // no longer deselect it.
    if (currentChip && !currentChip->availableToBeRemoved())
        select(nullptr);
}

void MahjongInterface::prepareToEnd() {
    tween(*backgroundBitmap, coloringTime).adjustColor({});
    playSound("sceneAdvance");
    delayedCall(level(), buttonDelay, [this] { showAdvanceButton(); });
}

void MahjongInterface::showAdvanceButton() {
    const TextFormat textFormat{
        .font = font, .size = buttonTextSize, .color = white, .align = TextAlign::Center};
    TextField* continueBtn = add<TextField>("Tap to Advance", textFormat).get();
    // The centring below reads the width, so the field has to fit its text first.
    continueBtn->setAutoSize(AutoSize::Left);
    continueBtn->setPosition({(GameState::vars().nativeGameWidth - continueBtn->width()) / 2, buttonTop});
    continueBtn->setFilters({buttonOutline});
    continueBtn->setAlpha(0);
    tween(*continueBtn, buttonFadeInTime).alpha(1);
    // The whole element takes the tap, not just the text.
    advanceTap = click.connect(level(), [this, continueBtn] { endLevel(*continueBtn); });
}

void MahjongInterface::endLevel(Node& continueBtn) {
    // Further taps during the fade would otherwise schedule nextLevel() again.
    advanceTap.cancel();
    undoContainer->sweep();
    tween(continueBtn, buttonFadeOutTime).alpha(0);
    delayedCall(level(), advanceDelay, [this] { nextLevel(); });
}

void MahjongInterface::skipLevel() {
    emptyTray();
    nextLevel();
}

void MahjongInterface::nextLevel() {
    // The board lingers while the next scene loads, and must not advance a second time.
    if (!std::exchange(chipsContainer, nullptr))
        return;
    // A skip can come while the end of the level or the move onward is still pending.
    level().cancelCallbacks();
    ActionManager::doAction("externalAPICall,checkLevelAds");
    // Kept for showBackground() of the next level, which fades it out over the new scene.
    holder->tempImage = backgroundBitmap->picture();
    advanceFrom(levelRecord, "mahjong");
}

} // namespace games
