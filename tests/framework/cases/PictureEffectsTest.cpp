/*
 * Checks the mosaic by the pixels it draws, and the particle engine by its canvas and the
 * positions it reports. Mosaic tests go through `render`, which draws a source picture and returns
 * a snapshot. Particle tests add particles through an emitter or directly, step the engine with
 * `update` or with the harness's frames, and then look at what is left.
 */
#include "framework/effects/Mosaic.h"
#include "framework/effects/ParticleEmitter.h"
#include "framework/effects/ParticleEngine.h"
#include "platform/display/Snapshot.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

using namespace framework;
using namespace platform;
using testing::ElementsAre;

constexpr Argb red = opaque(0xFF0000);
constexpr Argb blue = opaque(0x0000FF);

class PictureEffects : public testing::Test {
protected:
    // The snapshot has the source's size whatever the clip, so the part outside a smaller clip can
    // be checked for staying transparent.
    static Ref<Picture> render(Mosaic& mosaic, const Picture& source, std::optional<Rect> clip = {}) {
        mosaic.render(source, clip.value_or(source.rect()));
        return snapshot(mosaic, source.size());
    }

    support::Harness harness;
    Ref<ParticleEngine> engine = make<ParticleEngine>(100, 100);
};

TEST_F(PictureEffects, AMosaicCellTakesItsCornersColourAndReachesTheFarEdge) {
    // Each pixel changed below is the top left corner of a cell 8 wide. Four such cells leave 3 of
    // the 35 columns over, and the last cell has to take them in: (34, 4) is expected to be white
    // like (24, 0), although (32, 0) is red. In the same way the clip's height of 20 gives rows 0
    // to 7 and 8 to 19.
    Picture source(35, 35, red);
    // Only half opaque, yet its cell is expected to come out as fully opaque blue.
    source.setPixel(8, 0, 0x800000FF);
    source.setPixel(16, 0, transparent);
    source.setPixel(24, 0, opaque(white));
    const auto cells = render(*make<Mosaic>(), source, Rect{0, 0, 35, 20});
    EXPECT_EQ(cells->pixel(15, 7), blue);
    EXPECT_EQ(cells->pixel(20, 4), transparent);
    EXPECT_EQ(cells->pixel(34, 4), opaque(white));
    EXPECT_EQ(cells->pixel(4, 19), red);
    EXPECT_EQ(cells->pixel(4, 20), transparent);

    const auto dark = render(*make<Mosaic>(MosaicSettings{.darken = true, .whiteBackground = true}), source);
    // White darkens here from 0xFF to 0xAF in each channel. The transparent cell checked next
    // shows the white background at alpha 0xBF, about three quarters.
    EXPECT_EQ(dark->pixel(28, 4), opaque(0xAFAFAF));
    EXPECT_EQ(dark->pixel(20, 4), 0xBFFFFFFF);

    const auto dots = render(*make<Mosaic>(MosaicSettings{.useCircle = true}), source);
    // The dots are centred on the cells' corners: (6, 1) lies close to (8, 0), while (4, 4) is
    // equally far from four corners and stays empty.
    EXPECT_EQ(dots->pixel(6, 1), blue);
    EXPECT_EQ(dots->pixel(4, 4), transparent);
    // Dots of 3 have a radius of 1, which leaves the pixels between two of them empty.
    const auto fine =
        render(*make<Mosaic>(MosaicSettings{.useCircle = true, .pixelSize = 3}), Picture(9, 9, red));
    EXPECT_NE(fine->pixel(3, 3), transparent);
    EXPECT_EQ(fine->pixel(4, 3), transparent);
}

TEST_F(PictureEffects, ACachedMosaicMovesOnlyTheCellsThatChange) {
    const auto mosaic = make<Mosaic>(MosaicSettings{.pixelSize = 10, .pixelOffset = 3, .useCache = true});
    Picture source(60, 60);
    source.setPixel(10, 10, red);
    const Rect first = render(*mosaic, source)->visibleBounds();
    // Without an offset the cell of (10, 10) would fill exactly this square.
    EXPECT_NE(first, (Rect{10, 10, 10, 10}));
    source.setPixel(30, 30, blue);
    const auto second = render(*mosaic, source);
    // The crop ends at 25, so it holds the whole first cell even when that is shifted by 3, and
    // nothing of the new one, which begins at 27 at the earliest. Equal bounds then mean that the
    // first cell kept its shift.
    EXPECT_EQ(second->cropped({0, 0, 25, 25})->visibleBounds(), first);
    EXPECT_EQ(second->pixel(35, 35), blue);
}

TEST_F(PictureEffects, AFiniteEmitterSpawnsItsCountAndTheOldestParticlesGoFirst) {
    const auto emitter = ParticleEmitter::addTo(*engine);
    // 20 particles a frame out of 50 make 20, 40 and then 50: the third frame adds only the last
    // 10, and the spent emitter leaves the engine.
    emitter->spawnRate = 20;
    emitter->numParticles = 50;
    engine->registerFrameEvent(harness.stage());
    harness.advanceFrames(2);
    EXPECT_EQ(engine->numParticles(), 40u);
    // Moved before the third frame, so just its 10 particles start at (7, 9). Cutting the engine
    // down to 10 must therefore leave particles at that point alone.
    emitter->setSpawnArea(SpawnAreaType::POINT, 7, 9);
    harness.advanceFrames();
    EXPECT_EQ(engine->numParticles(), 50u);
    EXPECT_TRUE(engine->emitters.empty());

    engine->maxParticles = 10;
    engine->update();
    EXPECT_THAT(engine->particlePositions(), testing::Each(Point{7, 9}));
    harness.advanceFrames(300);
    EXPECT_EQ(engine->numParticles(), 0u);
    EXPECT_TRUE(engine->canvas->visibleBounds().empty());
}

TEST_F(PictureEffects, ParticlesStartInTheirArea) {
    // The area set below starts at (10, 20) with size 30, so its edges lie at x 10 and 40 and y 20
    // and 50. For the circle, the same point is the centre and 30 the radius.
    const auto onBorder = [](Point at) { return at.x == 10 || at.x == 40 || at.y == 20 || at.y == 50; };
    const std::pair<SpawnAreaType, std::function<bool(Point)>> areas[] = {
        {SpawnAreaType::BORDER, onBorder},
        {SpawnAreaType::RECTANGLE,
         [&](Point at) {
             return Rect{10, 20, 30, 30}.contains(at) && !onBorder(at);
         }},
        {SpawnAreaType::CIRCLE, [](Point at) {
             return (at - Point{10, 20}).length() <= 30;
         }}};
    for (const auto& [type, holds] : areas) {
        // A fresh engine for each area keeps the particles of the one before out of the count of
        // 40.
        engine = make<ParticleEngine>(100, 100);
        const auto emitter = ParticleEmitter::addTo(*engine);
        emitter->spawnRate = 40;
        emitter->setSpawnArea(type, 10, 20, 30);
        engine->update();
        EXPECT_THAT(engine->particlePositions(),
                    testing::AllOf(testing::SizeIs(40), testing::Each(testing::Truly(holds))));
    }
}

TEST_F(PictureEffects, ParticlesSlowDownAndBounce) {
    engine->particlesUseBounds = true;
    // Speed drops to 0.99 of itself before each move, so x goes from 5 to 6.98 and then, by 1.9602
    // more, to 8.9402.
    engine->addParticle(5, 5, 2, 0, 10, 0);
    // The move of 1.98 would end at 100.98, and the edge at 100 reflects it to 99.02. A life of 2
    // updates removes this particle in the second, which leaves one.
    engine->addParticle(5, 99, 0, 2, 2, 0);
    engine->update();
    EXPECT_DOUBLE_EQ(engine->particlePositions().at(1).y, 99.02);
    engine->update();
    ASSERT_EQ(engine->numParticles(), 1u);
    EXPECT_DOUBLE_EQ(engine->particlePositions()[0].x, 8.9402);
    EXPECT_EQ(engine->particlePositions()[0].y, 5);
}

TEST_F(PictureEffects, AStyleShadesItsDotsAndBlurFadesThemAway) {
    // Variations go from the first colour towards the second in tenths. Variation 1 has red 255 -
    // 6.8, cut to 0xF8, and blue 25.5, cut to 0x19; variation 9 stops a tenth short of the second
    // colour.
    const ParticleStyle style(*engine, 1, 0xFF0000, 0xBB00FF);
    engine->particlesBlur = true;
    for (const int variation : {0, 1, 9})
        engine->addParticle(variation, 0, 0, 0, 2, style.bitmapIndices[variation]);
    engine->update();
    const Picture& canvas = *engine->canvas;
    EXPECT_THAT((std::array{canvas.pixel(0, 0), canvas.pixel(1, 0), canvas.pixel(9, 0)}),
                ElementsAre(red, opaque(0xF80019), opaque(0xC100E5)));
    engine->update();
    // The particles' life of 2 has ended, so only the fading trail is left: 0.8 of 255 is 204, or
    // 0xCC.
    EXPECT_EQ(canvas.pixel(0, 0), 0xCCFF0000);
    for (int frame = 0; frame < 30; ++frame)
        engine->update();
    EXPECT_TRUE(canvas.visibleBounds().empty());
}

} // namespace
