/*
 * Checks the clue cards, from the letters revealed of a name to what each type of clue shows on
 * its card. `faceOf` stores a picture in the asset library and builds a face from an XML entry
 * that refers to it. The tests then read the face's body text or the pixels of a snapshot.
 */
#include "framework/core/AssetLibrary.h"
#include "games/hiddenDetective/ClueFace.h"
#include "platform/display/Snapshot.h"
#include "support/Harness.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace games;
using namespace platform;
using testing::ElementsAre;

class Clues : public testing::Test {
protected:
    static constexpr Size cardSize{90, 110};

    /// The face for an object with that picture and its centre there.
    Ref<ClueFace> faceOf(const Clue& clue, const Ref<Picture>& picture, Point center = {},
                         const std::string& name = "Cup") {
        // Every face uses the same asset name, so the picture has to be replaced before the face
        // is made.
        framework::AssetLibrary::replace("object", picture);
        // The entry holds the top left corner: a 40 by 40 picture centred on (300, 410) is placed
        // at (280, 390).
        const Point corner = center - picture->rect().center();
        const auto entry = XmlElement::parse(
            fmt::format(R"(<item name="{}" source="object" x="{}" y="{}"/>)", name, corner.x, corner.y),
            "item");
        return make<ClueFace>(clue, entry, cardSize, TextFormat{.size = 18, .align = TextAlign::Center});
    }

    static Ref<TextField> bodyText(const Ref<ClueFace>& face) {
        // The body is the face's second text field, so a field added ahead of it would change what
        // this returns.
        return support::findAll<TextField>(*face).at(1);
    }

    /// Top right, top left, bottom right, bottom left.
    std::vector<Argb> colourBoxes(const Ref<Picture>& picture) {
        const auto card = snapshot(*faceOf({ClueType::COLOR}, picture), cardSize);
        return {card->pixel(60, 45), card->pixel(30, 45), card->pixel(60, 85), card->pixel(30, 85)};
    }

    support::Harness harness;
    Ref<Picture> square = make<Picture>(40, 40, opaque(0xFF0000));
};

TEST_F(Clues, LetterCardsRevealMoreAndMoreOfTheName) {
    // The numbers are the letters shown on each card in turn; spaces and dashes do not count. The
    // last name has a single letter among its blanks, so it can never show more than 1.
    const std::pair<std::string, std::vector<long>> cases[] = {
        {"Watermelon", {4, 6, 7}}, {"Witch Broom", {4, 6, 8}}, {"Ox", {0, 1, 1}}, {"a    ", {1, 1, 1}}};
    for (const auto& [name, counts] : cases) {
        const auto cards = generateClueCards(Variant::Words, name, ClueOrder::Usual);
        std::string before(name.size(), '-');
        for (std::size_t card = 0; card < counts.size(); ++card) {
            const std::string& text = cards[card].missingLettersWord;
            EXPECT_EQ(std::ranges::count_if(text, ::isalpha), counts[card]) << text;
            // Each place shows either the name's own character or a dash, and a dash only where
            // the card before had one. A letter once revealed thus stays revealed.
            for (std::size_t place = 0; place < name.size(); ++place)
                EXPECT_TRUE(text[place] == name[place] || (text[place] == '-' && before[place] == '-'))
                    << text;
            before = text;
        }
    }
}

TEST_F(Clues, LettersAndNamesAreBrokenAndShrunkToFit) {
    // Words are split at the space, while a single word too long for a line is broken after 10
    // letters, as the 11 in the next case show.
    EXPECT_EQ(bodyText(faceOf({ClueType::PART_WORD, "W-t-- -r-om"}, square))->text(), "W-t--\n-r-om");
    const auto longLine = bodyText(faceOf({ClueType::PART_WORD, "WWWWWWWWWWW"}, square));
    EXPECT_EQ(longLine->text(), "WWWWWWWWWW\nW");
    EXPECT_EQ(longLine->lineCount(), 2);
    EXPECT_EQ(bodyText(faceOf({ClueType::WORD}, square, {}, "Magnificent Watermelon"))->lineCount(), 2);

    const std::string jumble = bodyText(faceOf({ClueType::JUMBLE}, square, {}, "abcdefgh ijklmno"))->text();
    // The jumble drops the space and breaks the 15 letters into lines of 7, 7 and 1. Their order
    // is not fixed, so the next check asks only for the same letters and two line breaks.
    EXPECT_THAT(split(jumble, "\n"), ElementsAre(testing::SizeIs(7), testing::SizeIs(7), testing::SizeIs(1)));
    EXPECT_TRUE(std::ranges::is_permutation(jumble, std::string("abcdefghijklmno\n\n")));
}

TEST_F(Clues, TheRegionsCrossLiesOnTheObjectsSide) {
    const auto cross = [&](Point center) {
        return bodyText(faceOf({ClueType::LOCATION}, square, center))->position();
    };
    const auto side = [&](Point center) {
        // Measured from the cross of an object at (300, 410), the middle, and reduced to signs, so
        // the test does not depend on how far the cross moves.
        const Point shift = cross(center) - cross({300, 410});
        return Point{double((shift.x > 0) - (shift.x < 0)), double((shift.y > 0) - (shift.y < 0))};
    };
    // An object 59 away in both directions still counts as the middle, and one 60 to the left no
    // longer does. The larger distance picks the side, and in the last case, 100 both left and up,
    // the vertical one wins.
    const std::pair<Point, Point> cases[] = {{{359, 469}, {0, 0}},
                                             {{500, 420}, {1, 0}},
                                             {{240, 410}, {-1, 0}},
                                             {{300, 700}, {0, 1}},
                                             {{200, 310}, {0, -1}}};
    for (const auto& [center, expected] : cases)
        EXPECT_EQ(side(center), expected) << center.x << ", " << center.y;
}

TEST_F(Clues, SizeGoesByThePicturesArea) {
    const auto sizeOf = [&](int width, int height) {
        return bodyText(faceOf({ClueType::SIZE}, make<Picture>(width, height)))->text();
    };
    // The areas are 10000, 1600 and 1000, so the 50 by 20 picture is small although it is wider
    // than the medium one.
    EXPECT_EQ(sizeOf(100, 100), "Big");
    EXPECT_EQ(sizeOf(40, 40), "Medium");
    EXPECT_EQ(sizeOf(50, 20), "Small");
}

TEST_F(Clues, TheCommonestColoursFillTheBoxesAndRepeatWhenTooFew) {
    const auto stripes = make<Picture>(100, 1);
    stripes->fillRect({0, 0, 10, 1}, opaque(0xFF0000));
    stripes->fillRect({10, 0, 6, 1}, opaque(white));
    // Channels are rounded down to multiples of 0x30, which turns 0xFF into 0xF0. Red has 10
    // pixels and white 6; the 84 transparent ones do not count, and the two colours repeat to fill
    // four boxes.
    EXPECT_THAT(colourBoxes(stripes), ElementsAre(0xFFF00000, 0xFFF0F0F0, 0xFFF00000, 0xFFF0F0F0));
    stripes->fillRect({16, 0, 3, 1}, opaque(0x0000FF));
    stripes->fillRect({19, 0, 1, 1}, opaque(black));
    EXPECT_THAT(colourBoxes(stripes), ElementsAre(0xFFF00000, 0xFFF0F0F0, 0xFF0000F0, 0xFF000000));
}

TEST_F(Clues, TheColoursAreThoseOfAPaleObjectAndNotOfTheShadowBakedUnderIt) {
    // The pool of shadow holds more pixels than the object that stands in it.
    const auto skull = make<Picture>(40, 30);
    // The shadow has 400 pixels at alpha 0x60 and the object 256 opaque ones, so counting the
    // shadow would put its colour first.
    skull->fillRect({0, 20, 40, 10}, 0x601C0D0D);
    skull->fillRect({12, 4, 16, 16}, opaque(0xE0DCD8));
    skull->fillRect({12, 16, 16, 4}, opaque(0x9C9894));
    skull->fillRect({15, 8, 3, 3}, opaque(0x403830));
    skull->fillRect({22, 8, 3, 3}, opaque(0x403830));
    // The object's colours cover 174, 64 and 18 pixels. Rounded down to steps of 0x30, 0xE0DCD8
    // becomes 0xC0C0C0, and with just three colours the first one fills the last box again.
    EXPECT_THAT(colourBoxes(skull), ElementsAre(0xFFC0C0C0, 0xFF909090, 0xFF303030, 0xFFC0C0C0));
}

TEST_F(Clues, AShapeIsGreyAndLeavesTheShadowOut) {
    // Replaces the middle of the red square with half-transparent black, which should leave a hole
    // in the shape. The picture is enlarged on the card: at its own 40 pixels, centred on x 45, it
    // would not reach x 13.
    square->fillRect({10, 10, 20, 20}, 0x60000000);
    const auto card = snapshot(*faceOf({ClueType::OUTLINE}, square), cardSize);
    EXPECT_EQ(card->pixel(45, 65), transparent);
    EXPECT_EQ(card->pixel(13, 66), opaque(0x252525));
}

} // namespace
