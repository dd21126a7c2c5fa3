/*
 * Plays back prepared answers from a JSON value. The constructor checks the shape of the calls and
 * their events once, so a malformed script fails when it is loaded and not in the middle of a
 * call. `call` then looks up its function, hands each event to `send` and ends with the listed
 * error or result.
 */
#include "platform/extensions/ScriptedExtension.h"

#include "platform/base/Error.h"
#include "platform/base/Json.h"

#include <algorithm>

namespace platform {
namespace {

bool isEventList(const Value& events) {
    return events.isList() && std::ranges::all_of(events.asList(), [](const Value& event) {
               return event["code"].isText() || event["invoke"].isList();
           });
}

// An event with both an `invoke` list and a `code` only invokes the app, since the list is looked
// at first.
void send(ExtensionContext& context, const Value& event) {
    const double delayMs = event["afterMs"].toNumber();
    if (event["invoke"].isList())
        return context.invokeApp(event["invoke"].asList(), delayMs);
    // A level that is not a text travels as JSON, which is how SDKs send records.
    const Value& level = event["level"];
    context.sendStatus({event["code"].toText(),
                        level.isText() || level.isAbsent() ? std::string(level.textView()) : toJson(level)},
                       delayMs);
}

} // namespace

ScriptedExtension::ScriptedExtension(Value calls) : script(std::move(calls)) {
    if (!script.isMap())
        throw Error("its calls must be an object");
    for (const auto& [function, answer] : script.asMap()) {
        if (!answer.isMap())
            throw Error("the answer to " + function + " must be an object");
        if (!answer["events"].isAbsent() && !isEventList(answer["events"]))
            throw Error("the events of " + function + " must be a list of objects with a code");
    }
}

Value ScriptedExtension::call(ExtensionContext& context, const std::string& function, const ValueList&) {
    const Value& answer = script[function];
    // Events go out before the error is looked at, so a call that fails still sends them.
    for (const Value& event : answer["events"].asList())
        send(context, event);
    if (!answer["error"].isAbsent())
        throw Error(answer["error"].toText());
    return answer["result"];
}

} // namespace platform
