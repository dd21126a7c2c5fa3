/*
 * Exercises the display tree through a harness that simulates pointer, keys and window and draws
 * real frames. Tests build small trees of coloured boxes, then check either the order of signals,
 * collected as letters in a shared log, or the colour of single pixels. The later tests turn to
 * redrawing: a frame without visible change must draw nothing, and a frame patched from its damage
 * must match one drawn in full.
 */
#include "platform/base/Error.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Snapshot.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Rgb red = 0xFF0000;

struct Display : testing::Test {
    support::Harness harness{{.stageSize = {200, 200}, .drawFrames = true}};
    Stage& stage = harness.stage();
    Owner& owner = harness.owner();
    std::string log;

    // The colour is a child shape at the container's own origin, so the area's position moves the
    // container while the fill stays local. The parent keeps the box alive, so callers may drop
    // the result.
    static Ref<Container> box(Container& parent, const Rect& area, Rgb color = red) {
        auto container = parent.add<Container>();
        container->setPosition(area.origin());
        container->add<Shape>()->fillRect(Rect::of(area.size()), color);
        return container;
    }

    template <class S>
    void listen(S& signal, const char* mark) {
        // The mark is kept as a bare pointer and has to outlive the connection, as a string
        // literal does.
        signal.connect(owner, [this, mark] { log += mark; });
    }
};

TEST_F(Display, EventsBubbleAndCanBeStopped) {
    const auto outer = box(stage, {0, 0, 100, 100});
    const auto inner = box(*outer, {10, 10, 20, 20});
    listen(inner->pointerDown, "i");
    listen(outer->pointerDown, "o");
    listen(stage.pointerDown, "s");
    listen(inner->click, "I");
    listen(outer->click, "O");
    // Connected after the "O" listener, so that one is still heard; the stage's click listener,
    // further up, is not.
    outer->click.connect(owner, [](PointerEvent& event) { event.stopPropagation(); });
    listen(stage.click, "S");
    harness.tap({15, 15});
    EXPECT_EQ(log, "iosIO");

    log.clear();
    // Pressed on the inner box but released on the outer one. The click goes to the nearest node
    // that holds both ends, so "I" is missing.
    harness.drag({15, 15}, {60, 60});
    EXPECT_EQ(log, "iosO");
}

TEST_F(Display, WhatTakesThePointer) {
    const auto below = box(stage, {0, 0, 100, 100});
    const auto above = box(stage, {0, 0, 100, 100});
    const auto child = box(*above, {0, 0, 50, 50});
    const auto target = [&] { return harness.targetAt({10, 10}); };

    // Full transparency doesn't keep a node from taking the pointer; being invisible does, as seen
    // further down.
    child->setAlpha(0);
    EXPECT_EQ(target(), child.get());
    // With its children switched off, the container takes the pointer in their place.
    above->setPointerChildren(false);
    EXPECT_EQ(target(), above.get());
    above->setPointerEnabled(false);
    EXPECT_EQ(target(), below.get());
    // Disabling a container affects just itself: its child can take the pointer again as soon as
    // children are allowed.
    above->setPointerChildren(true);
    EXPECT_EQ(target(), child.get());
    child->setVisible(false);
    EXPECT_EQ(target(), below.get());

    // The point 10,10 lies about 56.6 from the circle's centre, outside the radius of 50, so the
    // press falls through to the stage. The mask works without being in the tree.
    const auto mask = make<Shape>();
    mask->fillCircle({50, 50}, 50, black);
    below->setMask(mask);
    EXPECT_EQ(target(), &stage);
    EXPECT_EQ(harness.targetAt({50, 50}), below.get());
    EXPECT_TRUE(below->hitTest({50, 50}));
}

TEST_F(Display, OverAndOutFollowThePointerAndTheTree) {
    const auto button = box(stage, {0, 0, 100, 100});
    box(*button, {50, 50, 20, 20});
    listen(button->pointerOver, "+");
    listen(button->pointerOut, "-");
    // The step to 60,60 enters the child, which still counts as being over the button, so it logs
    // nothing.
    for (Point point : {Point{10, 10}, {60, 60}, {150, 150}, {10, 10}})
        harness.moveTo(point);
    EXPECT_EQ(log, "+-+");
    // The pointer stays still while the button moves away from it; the next frame has to notice.
    button->setX(100);
    harness.advanceFrames();
    EXPECT_EQ(log, "+-+-");
}

TEST_F(Display, AHandlerMayRemoveTheScreenThatHoldsIt) {
    // Holds the screen weakly, so that the stage is its sole lasting owner and the last check can
    // tell that it was freed.
    Weak<Container> screen = box(stage, {0, 0, 100, 100});
    Container* button = box(*screen, {0, 0, 50, 50}).get();
    listen(button->removedFromStage, "r");
    button->pointerDown.connect(*button, [&] {
        // Drops the tree in the middle of the dispatch. The button must survive until its handler
        // returns, as the next line still uses it. The new screen lies under the pointer, but the
        // press began elsewhere, so the release must not click it.
        stage.removeChildren();
        button->setX(5);
        listen(box(stage, {0, 0, 100, 100})->click, "X");
    });
    harness.tap({10, 10});
    EXPECT_EQ(log, "r");
    EXPECT_FALSE(screen);
}

TEST_F(Display, StageSignalsStayPairedWhenListenersMoveNodes) {
    const auto parent = make<Container>();
    const auto first = parent->add<Container>();
    const auto second = parent->add<Container>();
    // Runs while the parent is being added, before the second node has heard of the stage. Having
    // been taken out by then, it must get neither signal.
    first->addedToStage.connect(owner, [&] { second->removeFromParent(); });
    listen(second->addedToStage, "+");
    listen(second->removedFromStage, "-");
    stage.addChild(parent);
    EXPECT_EQ(log, "");
    first->addChild(second);
    stage.removeChild(*parent);
    EXPECT_EQ(log, "+-");
    // The parent already holds the second node through the first, so this would close a loop.
    EXPECT_THROW(second->addChild(parent), Error);
}

TEST_F(Display, DrawingAndInputShareOneMapInEveryScaleMode) {
    // Where the stage point 150,150 lands in a window of 400 by 100. ShowAll scales by 0.5 and
    // centres: 150 + 75 = 225. ExactFit scales by 2 and 0.5. NoBorder scales by 2 and, aligned to
    // the bottom, shifts up by 300: 300 - 300 = 0. NoScale takes the window's size as the stage's.
    const struct {
        ScaleMode mode;
        StageAlign align;
        Size stageSize;
        Point inWindow;
    } cases[] = {
        {ScaleMode::ShowAll, StageAlign::Center, {200, 200}, {225, 75}},
        {ScaleMode::ExactFit, StageAlign::Center, {200, 200}, {300, 75}},
        {ScaleMode::NoBorder, StageAlign::Bottom, {200, 200}, {300, 0}},
        {ScaleMode::NoScale, StageAlign::TopLeft, {400, 100}, {150, 150}},
    };
    harness.resizeWindow({400, 100});
    for (const auto& [mode, align, stageSize, inWindow] : cases) {
        stage.setScaleMode(mode);
        stage.setAlign(align);
        EXPECT_EQ(stage.size(), stageSize);
        EXPECT_EQ(stage.viewMatrix().map({150, 150}), inWindow);
    }

    stage.setScaleMode(ScaleMode::ShowAll);
    stage.setAlign(StageAlign::Center);
    // The box reaches 100 units left of the stage. The window has room to show that part, yet it
    // is neither drawn nor clickable.
    listen(box(stage, {-100, 0, 200, 100})->click, "c");
    EXPECT_EQ(harness.pixel({50, 50}), red);
    EXPECT_EQ(harness.pixel({-50, 50}), black);
    harness.tap({50, 50});
    harness.tap({-50, 50});
    EXPECT_EQ(log, "c");
}

TEST_F(Display, TheBackKeyClosesTheAppUnlessPrevented) {
    listen(Application::current().deactivated, "d");
    // While this handler is connected it prevents the default, which is to close the app. The
    // single "d" at the end shows that the prevented press deactivated nothing.
    const Handle guard = stage.keyDown.connect(owner, [](KeyEvent& event) { event.preventDefault(); });
    harness.key(keys::back);
    EXPECT_FALSE(harness.hasExited());
    guard.cancel();
    harness.key(keys::back);
    EXPECT_TRUE(harness.hasExited());
    EXPECT_EQ(log, "d");
}

TEST_F(Display, ATurningCardIsTallerAtItsNearEdge) {
    const auto card = stage.add<Container>();
    card->add<Shape>()->fillRect({-40, -40, 80, 80}, red);
    card->setPosition({100, 100});
    card->setRotationY(-60);
    // Turned by 60 degrees, the half width of 40 shrinks to about 20. The left edge comes nearer
    // and reaches above the flat top at 60, so 56 is red; the right edge recedes, so even 62 is
    // black.
    EXPECT_EQ(harness.pixel({80, 56}), red);
    EXPECT_EQ(harness.pixel({114, 62}), black);
    EXPECT_EQ(harness.pixel({114, 100}), red);
    EXPECT_EQ(harness.pixel({125, 100}), black);
}

TEST_F(Display, ASnapshotLeavesOutThePlacementButNotTheEffects) {
    const auto node = box(stage, {50, 50, 10, 10});
    node->setScale(3);
    node->setVisible(false);
    node->setColorTransform(ColorTransform::tint(0x00FF00));
    const Ref<Picture> picture = snapshot(*node, {40, 40});
    // Position, scale and visibility are left out, so the box measures its own 10 by 10; the tint
    // stays and turns the red green.
    EXPECT_EQ(picture->visibleBounds(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(picture->pixel(5, 5), opaque(0x00FF00));
}

TEST_F(Display, AMaskInAnotherBranchMovesWithItsAncestors) {
    const auto sheet = harness.stage().add<Shape>();
    sheet->fillRect({0, 0, 100, 20}, white);
    const auto carrier = harness.stage().add<Container>();
    const auto hole = carrier->add<Shape>();
    hole->fillRect({0, 0, 20, 20}, black);
    // The sheet shows where the mask's shape is, whatever the mask's colour.
    sheet->setMask(hole);
    EXPECT_EQ(harness.pixel({10, 10}), white);
    // Moves the mask's parent and not the mask, so the sheet has to be redrawn both where the mask
    // was and where it is now.
    carrier->setX(50);
    EXPECT_NE(harness.pixel({10, 10}), white);
    EXPECT_EQ(harness.pixel({60, 10}), white);
}

TEST_F(Display, AnUnchangedFrameDrawsNothing) {
    const auto node = box(stage, {10, 10, 10, 10});
    const auto hidden = box(stage, {50, 50, 10, 10});
    node->setFilters({GlowFilter{}});
    hidden->setVisible(false);
    // Draws the new nodes first, so the count starts from a settled screen.
    harness.advanceFrames();
    const std::size_t before = harness.damagedFrames();
    // The same position, an equal filter, and a move while hidden: none of them changes what is
    // seen.
    node->setX(10);
    node->setFilters({GlowFilter{}});
    hidden->setX(60);
    harness.advanceFrames(5);
    EXPECT_EQ(harness.damagedFrames(), before);
}

// Both pictures have to be the same size, as one index walks them together. Alpha is not compared.
int largestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t index = 0; index < a.pixels().size(); ++index) {
        for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            largest = std::max(largest, std::abs(int(channelOf(a.pixels()[index], channel)) -
                                                 int(channelOf(b.pixels()[index], channel))));
    }
    return largest;
}

TEST_F(Display, DrawingOnlyTheDamageGivesTheSameAsDrawingEverything) {
    // 230 pixels for 200 units is a scale of 1.15, which puts edges between pixels, where patching
    // is hardest to get right.
    harness.resizeWindow({230, 230});
    const auto picture = make<Picture>(30, 30, 0xC000FF00);
    std::vector<Ref<Container>> nodes;
    for (int index = 0; index < 8; ++index) {
        // The first four boxes go on the stage and the other four inside them. They share one
        // picture, so a single change to it damages several places at once.
        nodes.push_back(
            box(index < 4 ? stage : *nodes[index - 4], {20.0 * index, 25, 40, 40}, 0x203040 * (index + 1)));
        nodes.back()->add<Bitmap>(picture)->setX(25);
        nodes.back()->add<TextField>("Wyrm", TextFormat{.color = white})->setSize({50, 20});
    }
    const auto mask = make<Shape>();
    mask->fillCircle({60, 60}, 50, black);

    const std::function<void(Container&)> changes[] = {
        [](Container& node) {
            node.setPosition({randomBetween(-20, 120), randomBetween(-20, 120)});
        },
        [](Container& node) { node.setRotation(randomBetween(0, 360)); },
        [](Container& node) { node.setScale(randomBetween(0.5, 2)); },
        [](Container& node) { node.setRotationY(randomIndex(3) * 25.0); },
        [](Container& node) { node.setVisible(randomIndex(4) != 0); },
        [](Container& node) { node.setAlpha(randomBetween(0.3, 1.3)); },
        [](Container& node) {
            node.setFilters(randomIndex(3) ? Filters{} : Filters{DropShadowFilter{.color = white}});
        },
        [](Container& node) { node.setColorTransform(ColorTransform::tint(red, randomIndex(2) * 0.5)); },
        [&](Container& node) { node.setMask(randomIndex(2) ? mask : nullptr); },
        [&](Container&) { mask->setX(randomBetween(0, 60)); },
        [&](Container&) {
            picture->fillRect({randomBetween(0, 20), 0, 10, 30}, opaque(randomIndex(white)));
        },
        [&](Container& node) {
            // Three times in four the node returns to the stage on top of the others, otherwise it
            // leaves its parent. The nodes list keeps it alive meanwhile, so a later change can
            // bring it back.
            randomIndex(4) ? void(stage.addChild(refTo(node))) : node.removeFromParent();
        },
        [&](Container& node) { node.contains(*nodes[0]) ? void() : void(nodes[0]->addChild(refTo(node))); },
    };
    for (int step = 0; step < 500; ++step) {
        // Two changes fall into one frame, so their damage has to combine.
        for (int count = 0; count < 2; ++count)
            changes[randomIndex(std::size(changes))](*nodes[randomIndex(nodes.size())]);
        const Ref<Picture> patched = harness.screenshot();
        // A new size for one frame throws away every record and every kept layer.
        if (step % 5 == 0) {
            harness.resizeWindow({100, 100});
            harness.screenshot();
        }
        harness.resizeWindow({230, 230});
        // On steps without the full redraw the size is unchanged, so patches build on patches for
        // up to five steps before the comparison with a fresh drawing. The margin of 40 per
        // channel leaves room for differences in edge smoothing.
        ASSERT_LE(largestDifference(*patched, *harness.screenshot()), 40) << "at step " << step;
    }
}

} // namespace
} // namespace platform
