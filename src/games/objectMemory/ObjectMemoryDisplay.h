#pragma once

#include "games/common/PopupTexts.h"
#include "games/objectMemory/EntryDragging.h"
#include "games/objectMemory/Instructions.h"
#include "games/objectMemory/ObjectMemoryInterface.h"
#include "games/objectMemory/PairMatching.h"

namespace games {

/// The list of memorised objects below the scene. Its circles, texts and pop-ups reach up over the scene,
/// which has to lie at the menu's origin.
class ObjectMemoryDisplay : public framework::GameElement {
public:
    using Spots = std::vector<platform::Ref<ObjectMemoryPlacementSpot>>;

    explicit ObjectMemoryDisplay(ObjectMemoryInterface& gameElement);

    /// Lays out the entries that the game element has just added.
    void receiveData(const platform::XmlElement& itemXml) override;

    void addItem(const platform::XmlElement& item, const platform::Ref<platform::Bitmap>& scenePicture);
    void addPlacementSpots();
    /// Removes the entries, the circles and the floating texts.
    void clearItems();
    /// Removes the pop-ups as well.
    void abandonLevel();
    /// Starts a level of matching, as soon as the list has joined its menu.
    void showMatchingPopup();
    void cancelDrag() { dragging.cancel(); }

    /// Scores the circle's object and puts it back in the scene. After the last one the level is done.
    void handleCorrectItem(ObjectMemoryPlacementSpot& spot);
    /// Any open circle that shows no hint yet; null when there is none, or no hint is left.
    ObjectMemoryPlacementSpot* getHintSpot() const;
    /// Tells whether there was one to show.
    bool showHint();

    /// Adds to the score, and says so at the pointer.
    void award(double points) { textOverlaySprite->award(points, pointerPosition()); }
    void showMissedText(std::string text, platform::Point at);
    /// A large text in the middle of the list.
    void showMessage(std::string text);
    void showPopup(const Instruction& instruction);
    /// Removes the pop-up that was shown last.
    void hidePopup();
    /// Does so at the next press anywhere, except on the pause panel, and then runs `task`.
    void hidePopupOnPress(platform::Task task = {});

    ObjectMemoryInterface& game() const { return *myOmInterface; }
    /// The circles that are still open, in the order of the entries.
    const Spots& placementSpots() const { return openSpots; }

private:
    void layOutGrid(ObjectMemoryDisplayItem::Format format);
    void layOutColumn(ObjectMemoryDisplayItem::Format format);
    platform::Size listSize() const { return {myData.number("width"), myData.number("height")}; }
    /// Whether the item asks for short rows, and for pop-ups, in the middle of the screen.
    bool isCentered() const { return myData.attribute("align") == "center"; }

    platform::Weak<ObjectMemoryInterface> myOmInterface;
    platform::XmlElement myData;
    double margin = 0;
    std::string popupTextFont;

    platform::Ref<platform::Container> placementSprite = add<platform::Container>();
    platform::Ref<platform::Container> listSprite = add<platform::Container>();
    platform::Ref<PopupTexts> textOverlaySprite;
    platform::Ref<platform::Container> popups = add<platform::Container>();
    platform::Weak<platform::Container> popup;

    std::vector<platform::Ref<ObjectMemoryDisplayItem>> itemList;
    Spots openSpots;
    EntryDragging dragging{*this};
    PairMatching matching{*this};
    platform::Handle awaitedPress;
};

} // namespace games
