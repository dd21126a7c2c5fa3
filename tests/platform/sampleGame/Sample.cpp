/*
 * Registers a main class that starts endless work when it is built, and an object through which a
 * host can read, call back and fail. A timer counts up in a static value, which the object's
 * members return.
 */
#include "platform/audio/SoundChannel.h"
#include "platform/base/Error.h"
#include "platform/display/Container.h"
#include "platform/modules/ClassRegistry.h"
#include "platform/modules/Module.h"
#include "platform/tween/Tween.h"

// A game library that leaves as much running as it can.
namespace {

using namespace platform;

struct Counter {
    int value = 0;
};

class Busy final : public Container {
public:
    explicit Busy(const Module& module) {
        everyMs(*this, 100, [] { ++statics<Counter>().value; });
        // Belongs to the code domain instead of the object, so destroying the object alone does
        // not end it.
        everyFrame(CodeDomain::current().callbacks(), [] {});
        tween(*this, 1).x(100).repeat(Tween::forever);
        // Comes last, so if the sound is missing, the work above has already been started.
        playSound(module.sound("music.mp3"), {.plays = PlayOptions::forever});
    }
};

} // namespace

void wyrmhollowRegisterClasses(ClassRegistry& classes) {
    classes.defineMain("Busy", [](const Ref<Module>& module) { return make<Busy>(*module); });

    auto api = make<DynamicObject>();
    api->defineProperty(*api, "count", [] { return statics<Counter>().value; });
    api->defineMethod(*api, "callBack", [](const ValueList& arguments) {
        // The callback may unload this very module; the counter is read only afterwards.
        argumentAt(arguments, 0).call();
        return Value(statics<Counter>().value);
    });
    api->defineMethod(*api, "failLater", [](const ValueList&) {
        // Thrown from a later task, after the method has returned, so the caller cannot catch it.
        post(CodeDomain::current().callbacks(), [] { throw Error("late failure"); });
        return Value();
    });
    classes.defineClass("sample.Api", api);
}
