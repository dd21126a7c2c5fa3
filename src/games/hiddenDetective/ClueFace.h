#pragma once

#include "games/hiddenDetective/Clue.h"
#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace games {

/// The front of a clue card: a title, and below it what the clue tells of the object.
class ClueFace : public platform::Container {
public:
    /// `entry` is the object's item in the scene.
    ClueFace(const Clue& clue, const platform::XmlElement& entry, platform::Size size,
             const platform::TextFormat& cardFormat);

private:
    enum class Spaces { BreakLine, Drop };

    void drawFront(const Clue& clue);
    void drawOutline(unsigned blockSize);
    void drawPicture();
    void drawName();
    void drawRegion();
    void drawSize();
    void drawColors();
    void drawJumble();
    void drawLetters(const std::vector<std::string>& letters, std::size_t lineLength, Spaces spaces);

    /// As wide as the card, at its top.
    platform::TextField& addText(std::string text, const platform::TextFormat& format);
    /// The space below the title.
    platform::Rect body() const { return {0, titleOffset, size.width, size.height - titleOffset}; }

    platform::XmlElement myData;
    platform::Size size;
    platform::TextFormat cardFormat;
    double titleOffset;
};

} // namespace games
