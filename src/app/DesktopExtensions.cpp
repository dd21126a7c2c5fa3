/*
 * Implements two native extensions in plain C++ and installs them under the ids by which they are
 * looked up. A call arrives as a function name with a list of values, and a name that the class
 * doesn't know gives an empty value instead of an error.
 */
#include "app/DesktopExtensions.h"

#include "platform/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>

namespace app {

using namespace platform;

namespace {

/// A tag and a message, or a message alone.
void writeLog(const ValueList& arguments) {
    // The arguments "menu" and "opened" become "menu: opened", while a single one is logged
    // without a separator.
    std::vector<std::string> texts;
    for (const Value& argument : arguments)
        texts.push_back(argument.toText());
    logToDevice(join(texts, ": "));
}

class DeviceIdentifier final : public Extension {
    Value call(ExtensionContext&, const std::string& function, const ValueList& arguments) override {
        if (function == "getTAVI")
            return identifier();
        if (function == "getPackageName")
            return Application::current().id();
        if (function == "log")
            writeLog(arguments);
        return {};
    }

    // Makes the identifier on the first request and flushes it at once, so that later runs find
    // the same one. The number is padded to 16 hex digits: 255 would give
    // "desktop-00000000000000ff".
    static Value identifier() {
        Store& store = Storage::current().store("device");
        if (store.data.get("id").textView().empty()) {
            store.data.set("id", fmt::format("desktop-{:016x}", systemEntropy()));
            store.flush();
        }
        return store.data.get("id");
    }
};

class DeviceLog final : public Extension {
    Value call(ExtensionContext&, const std::string& function, const ValueList& arguments) override {
        if (function == "logDebug" || function == "logError")
            writeLog(arguments);
        return {};
    }
};

} // namespace

void installDesktopExtensions(Extensions& extensions) {
    extensions.install("com.qrv.tavi", std::make_shared<DeviceIdentifier>());
    extensions.install("com.tolvex.wrappertools", std::make_shared<DeviceLog>());
}

} // namespace app
