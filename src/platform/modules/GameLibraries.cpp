/*
 * Finds a library's registration function by name, opening the shared object at first use and
 * remembering it for as long as the set lives, which is also how long `current` returns the set.
 */
#include "platform/modules/GameLibraries.h"

#include "platform/base/Ambient.h"
#include "platform/storage/Files.h"

#include <dlfcn.h>

namespace platform {
namespace {

constinit Ambient<GameLibraries> ambient("set of game libraries");

bool isPlainWord(std::string_view name) {
    // Slashes and dots are refused, so a name can't lead out of the folder.
    return !name.empty() &&
           toLower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == name.npos;
}

GameLibraries::Registration openLibrary(const std::string& path) {
    // RTLD_NOW makes a missing function fail here, not in the middle of a later call.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    void* entry = library ? dlsym(library, "wyrmhollowRegisterClasses") : nullptr;
    if (!entry)
        throw Error(std::string("its game library cannot be opened: ") + dlerror());
    return reinterpret_cast<decltype(&wyrmhollowRegisterClasses)>(entry);
}

} // namespace

GameLibraries::GameLibraries(std::string folder) : folder(std::move(folder)) {
    ambient.enter(*this);
}

GameLibraries::~GameLibraries() {
    ambient.leave();
}

GameLibraries& GameLibraries::current() {
    return ambient.get();
}

void GameLibraries::add(const std::string& name, Registration registration) {
    known[name] = std::move(registration);
}

const GameLibraries::Registration& GameLibraries::find(const std::string& name) {
    if (!isPlainWord(name))
        throw Error('"' + name + "\" is not the name of a game library");
    // Code given to `add` beforehand wins over a file of that name. A library that fails to open
    // isn't remembered, so the next call tries again.
    if (!known.contains(name))
        add(name, openLibrary(joinPath(folder, name + ".so")));
    // Map elements don't move, so the reference outlasts later additions.
    return known.at(name);
}

} // namespace platform
