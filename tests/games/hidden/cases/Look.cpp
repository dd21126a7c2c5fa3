/*
 * Walks the two search games through their menus and several rounds of play, and saves a PNG at
 * each stop under /tmp/hidden. Each test owns one Searcher, p, which the SHOT macro expects to
 * find by that name. No step asserts anything, so the pictures are the result. The steps build on
 * one another: settings made by setVar and menus chosen earlier carry over into later shots.
 */
#include "games/hidden/support/Searcher.h"
#include "games/hiddenDetective/HiddenDetectiveClueCard.h"
#include "games/hiddenDetective/HiddenDetectiveInterface.h"
#include <gtest/gtest.h>
using namespace support;
using namespace platform;
using namespace games;
// Two frames pass before the picture is saved, so what the last step changed has been drawn. The
// argument is used once, which makes an expression such as i++ in it harmless.
#define SHOT(n) (p.harness.advanceFrames(2), p.harness.savePng(std::string("/tmp/hidden/") + n + ".png"))
TEST(Look, Object) {
    Searcher p({.app = "hidden-object"});
    SHOT("a0");
    p.choose({"help"});
    SHOT("a1");
    p.choose({"back", "Play"});
    SHOT("a2");
    p.choose({"Classic"});
    SHOT("a3");
    p.choose({"Earn Them"});
    SHOT("a4");
    p.choose({"Story"});
    SHOT("a5");
    p.choose({"Options"});
    SHOT("a6");
    p.play("interface_story", 1);
    SHOT("a7");
    p.choose({"Search"});
    p.findOne();
    p.findOne();
    p.miss(7);
    p.choose({"hint"});
    p.harness.advanceMs(400);
    SHOT("b0");
    // The list is asked for again on each pass, and the loop ends once the last tapped object is
    // no longer active.
    while (!p.sought().empty())
        p.findOne();
    p.harness.advanceMs(3000);
    SHOT("b1");
    p.choose({"Begin"});
    SHOT("b2");
    // The texts come bottom first, so back() is the topmost. The result is not checked: the
    // picture is taken even if the wait runs out.
    p.harness.runUntil(
        [&] {
            auto t = p.popups();
            return !t.empty() && t.back() == "Tap to continue";
        },
        90000);
    SHOT("b3");
    int i = 0;
    for (auto m : {"picture", "shape", "mixed", "findAll", "group", "train"}) {
        // The levels come out as 2, 3, 4, 3, 6 and 7, because only the fourth menu replaces its i
        // of 3 by 1.
        p.play(std::string("interface_") + m, 2 + (i == 3 ? 1 : i));
        p.findOne();
        p.harness.advanceMs(600);
        SHOT("c" + std::to_string(i++));
    }
    p.host.doAction("setVar,challengeMode,true;setVar,colorMode,true");
    p.play("interface_mixed", 0);
    p.findOne();
    p.findOne();
    p.harness.pinch({300, 400}, 1.6);
    p.harness.advanceMs(1200);
    SHOT("c6");
    p.choose({"pause"});
    SHOT("c7");
}
TEST(Look, Detective) {
    Searcher p({.app = "hidden-detective"});
    p.choose({"help"});
    SHOT("d0");
    p.choose({"back", "Play"});
    SHOT("d1");
    p.choose({"Glass"});
    SHOT("d2");
    p.play("detective", 0);
    p.harness.advanceMs(600);
    SHOT("d3");
    p.harness.press({300, 600});
    p.harness.advanceMs(600);
    SHOT("e0");
    p.harness.release({300, 600});
    p.miss();
    p.findOne();
    p.harness.advanceMs(1500);
    SHOT("e1");
    p.choose({"Next Item"});
    p.harness.advanceMs(600);
    p.choose({"hint"});
    p.harness.advanceMs(1400);
    SHOT("e2");
    p.host.doAction("setVar,useMagnifying,false");
    p.play("detective", 3);
    p.harness.press({100, 300});
    p.harness.advanceMs(500);
    // Drags along a parabola from (100, 300) to (490, 528.15), with frames between the moves so
    // that the game sees each point.
    for (int i = 0; i < 40; ++i) {
        p.harness.moveTo({100. + i * 10, 300 + i * i * .15});
        p.harness.advanceFrames();
    }
    SHOT("e3");
    p.harness.release({1, 1});
    p.host.doAction("setVar,useFiltersAndTools,false;setVar,wordMode,false");
    p.play("detective", 1);
    SHOT("f0");
    for (int i = 0; i < 6; ++i) {
        p.harness.tap(*p.all<HiddenDetectiveClueCard>()[i]);
        p.harness.advanceMs(180);
        // Catches the third card 180 ms after its tap, before the further 400 ms pass.
        if (i == 2)
            SHOT("f1");
        p.harness.advanceMs(400);
    }
    SHOT("f2");
    p.host.doAction("setVar,wordMode,true");
    p.play("detective", 3);
    p.harness.tap(*p.all<HiddenDetectiveClueCard>()[0]);
    p.harness.advanceMs(600);
    p.findOne();
    p.harness.advanceMs(3900);
    SHOT("f3");
    p.play("detective", 4);
    p.all<HiddenDetectiveInterface>()[0]->useParticleHint = true;
    // Replaces the row's cards by one for each of six clue types, all fed from the first sought
    // object. The row is emptied first, and renderDisplay follows once all six are added. The loop
    // below then taps indices 0 to 5.
    p.host.inside([&] {
        auto row = p.all<HiddenDetectiveDisplay>()[0];
        row->clearItems();
        for (auto t : {ClueType::OUTLINE, ClueType::OUTLINE2, ClueType::SIZE, ClueType::JUMBLE,
                       ClueType::COLOR, ClueType::HINT})
            row->addClueCard(p.sought()[0]->myData, {t});
        row->renderDisplay();
    });
    for (int i = 0; i < 6; ++i) {
        p.harness.tap(*p.all<HiddenDetectiveClueCard>()[i]);
        p.harness.advanceMs(550);
    }
    SHOT("f4");
}
