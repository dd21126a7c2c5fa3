#pragma once

#include "framework/core/GameElement.h"
#include "games/common/PopupTexts.h"
#include "games/hiddenDetective/HiddenDetectiveClueCard.h"

namespace games {

/// The row of clue cards: the game element "hiddenDetectiveItemList". Cards turn strictly from the left. It
/// also carries the tutorial panel and the floating scores.
class HiddenDetectiveDisplay : public framework::GameElement {
public:
    enum class Dealt { FaceDown, FaceUp };

    HiddenDetectiveDisplay();

    void receiveData(const platform::XmlElement& itemXml) override;

    /// Also calls off a settlement under way.
    void clearItems();
    /// The card shows from the next `renderDisplay` on.
    void addClueCard(const platform::XmlElement& entry, Clue clue, Dealt dealt = Dealt::FaceDown);
    void renderDisplay();

    /// Turns the next card, if there is one.
    void flipPenaltyCard();
    /// Settles a find: scores the cards still face down, or a card dealt face up, and ends with `settled`.
    void flipRemainingCards();

    /// Replaces the panel. Taps go through it to the scene.
    void showPopup(std::string text, double height, double y);
    void hidePopup() { panelLayer->removeChildren(); }
    /// Takes away the cards, the panel and the scores.
    void clear();

    const std::string popupTextFont;

    /// The player has turned a card; it precedes `cardTurned`.
    platform::Signal<> cardTapped;
    /// A tap or a penalty has started a card's turn.
    platform::Signal<ClueType> cardTurned;
    platform::Signal<> settled;

private:
    void turnNextCard();
    void activeNextCard();
    void scoreUnusedCard(std::size_t index, double points);
    void award(const HiddenDetectiveClueCard& card, double points);
    void settleAfter(double seconds);

    platform::XmlElement myData;
    std::vector<platform::Ref<HiddenDetectiveClueCard>> itemList;
    /// The index of the next card to turn.
    std::size_t activeItem = 0;
    platform::Owner settlement;

    platform::Ref<platform::Container> cardLayer = add<platform::Container>();
    platform::Ref<PopupTexts> scoreTexts;
    platform::Ref<platform::Container> panelLayer = add<platform::Container>();
};

} // namespace games
