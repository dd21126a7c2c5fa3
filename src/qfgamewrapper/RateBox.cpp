/*
 * Creates the extension's rating prompt and forwards later calls to it. `create` has to succeed
 * first, since its outcome is kept in the shared `Prompt` and `ask` consults that before every
 * call.
 */
#include "qfgamewrapper/RateBox.h"

#include "platform/events/CodeDomain.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr int launchesNeeded = 0;
constexpr int daysNeeded = 0;
constexpr int daysBetweenPrompts = 1;

struct Prompt : bridges::ExtensionBridge {
    Prompt() : ExtensionBridge(RateBox::extensionId) {}
    bool created = false;
};

// Gives an empty `Value` both without a prompt and when the call yields nothing, so callers need
// no check of their own.
Value ask(const std::string& function) {
    auto& prompt = statics<Prompt>();
    return prompt.created ? prompt.tryCall(function).value_or(Value()) : Value();
}

} // namespace

bool RateBox::create() {
    auto& prompt = statics<Prompt>();
    if (!ALSettings::has("rat") || !prompt.context())
        return false;
    textDebug("creating rate box");
    prompt.created = guarded("Error creating rate box", [&] {
        // The extension takes these by position. With "rat" at 5 the four numbers are 0, 5, 0 and
        // 1.
        prompt.call("create",
                    {"", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!",
                     "Rate Now", "Not Now", "Don't ask again", launchesNeeded,
                     ALSettings::getNumber("rat", 0), daysNeeded, daysBetweenPrompts});
    });
    return prompt.created;
}

void RateBox::incrementEventCount() {
    ask("incrementEventCount");
}

bool RateBox::areRatingConditionsMet() {
    return ask("areRatingConditionsMet").toBoolean();
}

} // namespace qfgamewrapper
