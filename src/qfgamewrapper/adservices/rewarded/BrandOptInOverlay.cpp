/*
 * Moves the opt-in movie between its frames when the player presses its buttons. A table pairs
 * button names with target frames, and the constructor connects each button it finds to
 * gotoAndStop.
 */
#include "qfgamewrapper/adservices/rewarded/BrandOptInOverlay.h"

#include "platform/modules/ClassRegistry.h"
#include "platform/modules/Module.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr int claimFrame = 2;
constexpr int declineFrame = 3;

constexpr std::pair<const char*, int> frameButtons[] = {
    {"sureButton", claimFrame},
    {"noThanksButton", declineFrame},
    {"noThanksButton2", declineFrame},
    {"waitButton", claimFrame},
};

} // namespace

void BrandOptInOverlay::registerClass() {
    statics<ClassRegistry>().defineMain(
        "BrandOptInOverlay", [](const Ref<Module>& module) { return make<BrandOptInOverlay>(*module); });
}

BrandOptInOverlay::BrandOptInOverlay(const Module& module) : Movie(module) {
    for (const auto& [buttonName, target] : frameButtons) {
        // A movie may lack some of these buttons, and they are skipped. The handler copies its
        // target, so each button keeps its own frame.
        if (const Ref<Node> button = findByName(buttonName))
            button->click.connect(*this, [this, next = target] { gotoAndStop(next); });
    }
}

} // namespace qfgamewrapper
