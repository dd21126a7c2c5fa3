#pragma once

#include "platform/modules/ClassRegistry.h"

namespace platform {

/// The code that modules can name: the shared libraries installed in one folder. There is one set at a time.
/// A library stays mapped once it is opened, so that no destructor ever points into unloaded code.
class GameLibraries {
public:
    using Registration = std::function<void(ClassRegistry&)>;

    explicit GameLibraries(std::string folder);
    ~GameLibraries();

    static GameLibraries& current();

    /// Offers code that is linked into the program under a library's name.
    void add(const std::string& name, Registration registration);

    /// Throws an `Error` unless `name` is a plain word that names a library.
    const Registration& find(const std::string& name);

private:
    std::string folder;
    std::map<std::string, Registration> known;
};

} // namespace platform
