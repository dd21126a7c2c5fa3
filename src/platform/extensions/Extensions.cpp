/*
 * Keeps extensions by id, put there by `install` or from a device file, in a set that `current`
 * reaches from its construction to its destruction.
 */
#include "platform/extensions/Extensions.h"

#include "platform/base/Ambient.h"
#include "platform/base/Json.h"
#include "platform/extensions/ScriptedExtension.h"

namespace platform {
namespace {

constinit Ambient<Extensions> ambient("set of extensions");

} // namespace

Extensions::Extensions() {
    ambient.enter(*this);
}

Extensions::~Extensions() {
    ambient.leave();
}

Extensions& Extensions::current() {
    return ambient.get();
}

void Extensions::install(const std::string& id, std::shared_ptr<Extension> extension) {
    installed[id] = std::move(extension);
}

void Extensions::installScripted(std::string_view json, std::string_view source) {
    const std::optional<Value> device = parseJson(json);
    if (!device || !device->isMap())
        throw FileError(source, "a device file must be a JSON object");
    // Entries go in one at a time, so when one is refused, those before it stay installed. The
    // rethrown error names the file and the id.
    for (const auto& [id, script] : device->asMap()) {
        try {
            install(id, std::make_shared<ScriptedExtension>(script));
        } catch (const Error& error) {
            throw FileError(source, id + ": " + error.what());
        }
    }
}

// The caller shares ownership, so an extension found here outlives its replacement by `install`.
std::shared_ptr<Extension> Extensions::find(const std::string& id) const {
    const auto entry = installed.find(id);
    return entry == installed.end() ? nullptr : entry->second;
}

} // namespace platform
