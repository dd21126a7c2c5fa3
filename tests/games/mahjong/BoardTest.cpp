/*
 * Checks the rules of the mahjong board without showing a game: where pairs are dealt, when a tile
 * is free, and which pictures the pairs get. The layout tests work on bare positions of column,
 * row and layer, with a Harness alive in the background. The picture test needs nothing but a
 * parsed scene.
 */
#include "games/mahjong/MahjongData.h"
#include "games/mahjong/MahjongLayout.h"
#include "platform/base/Error.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

using namespace games;
using namespace platform;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Position = MahjongTilePosition;

TEST(MahjongLayout, DealsEveryPairOntoSupportedPlacesWithoutGapsInTheBottomLayer) {
    const support::Harness harness;
    MahjongLayout layout;
    // Runs from 9 pairs to 105, which is 18 to 210 tiles.
    for (std::size_t count = 9; count <= 105; count += 3) {
        const auto pairs = layout.generate(count);
        ASSERT_EQ(pairs.size(), count);
        EXPECT_THAT((std::vector{pairs[0].first.getUniqueKey(), pairs[0].second.getUniqueKey()}),
                    UnorderedElementsAre("0,0,0", "0,1,0"));

        // Filled in dealing order, so each check sees just the places dealt before this one.
        std::set<Position> taken;
        for (const auto& [first, second] : pairs) {
            for (const Position place : {first, second}) {
                SCOPED_TRACE(place.debugText());
                EXPECT_TRUE(place.xPos >= 0 && place.xPos <= 6 && place.yPos >= 0 && place.yPos <= 6);
                // No tile is put between two neighbours that already lie there.
                EXPECT_FALSE(taken.contains(place.beside(-1)) && taken.contains(place.beside(1)));
                // An upper tile needs one directly beneath it. A bottom tile needs a left
                // neighbour unless it starts its row, which rules out gaps.
                EXPECT_TRUE(place.zPos > 0 ? taken.contains(place.above(-1))
                                           : place.xPos == 0 || taken.contains(place.beside(-1)));
                EXPECT_TRUE(taken.insert(place).second);
            }
        }
        const auto bottom = std::ranges::count(taken, 0, &Position::zPos);
        // A full bottom layer is 7 by 7, or 49 places. With 9 pairs at least 14 of the 18 tiles
        // must lie there; from 27 pairs on the layer must be full.
        EXPECT_GE(bottom, std::min<long>(49, long(2 * count) - 4));
    }
}

TEST(MahjongLayout, ATileIsLockedFromAboveOrFromBothSides) {
    const support::Harness harness;
    MahjongLayout layout;
    layout.generate(105);
    const Position tile{3, 3, 0};
    // Takes away whatever lies over the tile, up to layer 19, without asking how high the stack
    // is.
    const auto uncover = [&] {
        for (int layers = 1; layers < 20; ++layers)
            layout.remove(tile.above(layers));
    };
    uncover();
    EXPECT_FALSE(layout.isFree(tile));
    layout.remove(tile.beside(1));
    EXPECT_TRUE(layout.isFree(tile));

    // In column 0 the left side is open, so only the tile above locks this one.
    const Position edge{0, 3, 0};
    ASSERT_TRUE(layout.isTileAtPos(edge.above()));
    EXPECT_FALSE(layout.isFree(edge));
    layout.remove(edge.above());
    EXPECT_TRUE(layout.isFree(edge));
}

TEST(MahjongData, PairsWalkTheNormalItemsFromTheSecondAndNeverUseTheLast) {
    const auto scene = XmlElement::parse(R"(<scene>
        <item source="first" type="normal"/><item source="a" type="normal"/><item source="ghost" type="ghost"/>
        <item source="b" type="normal"/><item source="last" type="normal"/></scene>)",
                                         "scene");
    // The normal items are first, a, b and last. The walk starts at a, leaves out the ghost and
    // the last, and wraps round to first.
    EXPECT_THAT(MahjongData::pairPictures(scene, 5), ElementsAre("a", "b", "first", "a", "b"));

    // A single normal item is also the last one, so it leaves nothing to pick from.
    for (const char* unusable :
         {"<scene/>", R"(<scene><item type="background"/><item type="normal"/></scene>)"})
        EXPECT_THROW(MahjongData::pairPictures(XmlElement::parse(unusable, "scene"), 9), Error);
}

} // namespace
