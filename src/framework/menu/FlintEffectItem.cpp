/*
 * Chooses a particle effect by name during the build, starts its emitters and hands them to a view
 * added to the item. Snow gets a view with no area of its own, while smoke and fire draw on a
 * fixed canvas. Another name adds nothing.
 */
#include "framework/menu/FlintEffectItem.h"

#include "framework/effects/MenuEmitters.h"
#include "platform/particles/ParticleView.h"

namespace framework {

using namespace platform;

namespace {

constexpr Rect canvasArea{0, 0, 400, 400};
/// Long enough for the first flakes to have reached the ground when the screen shows.
constexpr double snowHeadStartSeconds = 10;

} // namespace

void FlintEffectItem::create() {
    MenuItemBase::create();
    const std::string effectName = myData.attribute("effectName");
    if (effectName == "snow") {
        createSnow();
    } else if (effectName == "smoke") {
        smoke = make<Smoke>(Point{280, 189});
        createOnCanvas({smoke});
    } else if (effectName == "fire") {
        // The four flames start within 69 units across (243 to 312) and 2 down, so they overlap
        // into one fire.
        fire = make<Fire>(Point{268, 295});
        fire2 = make<Fire>(Point{243, 293});
        fire3 = make<Fire>(Point{312, 294});
        fire4 = make<Fire>(Point{291, 294});
        createOnCanvas({fire, fire2, fire3, fire4});
    }
}

void FlintEffectItem::createSnow() {
    emitter = make<Snowfall>();
    emitter->start();
    emitter->runAhead(snowHeadStartSeconds);
    add<ParticleView>()->addEmitter(emitter);
}

void FlintEffectItem::createOnCanvas(std::initializer_list<Ref<Emitter>> emitters) {
    const Ref<ParticleView> view = add<ParticleView>(canvasArea);
    for (const Ref<Emitter>& each : emitters) {
        each->start();
        view->addEmitter(each);
    }
}

} // namespace framework
