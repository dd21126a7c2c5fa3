#pragma once

#include "platform/modules/Module.h"
#include "platform/modules/Movie.h"

namespace framework {

/// The movie of a module file that came as an asset. It keeps the file, which may serve as a package, too.
class ModuleClip : public platform::Movie {
public:
    explicit ModuleClip(platform::Ref<platform::Module> module) : Movie(*module), file(std::move(module)) {}

    const platform::Module& module() const { return *file; }

private:
    platform::Ref<platform::Module> file;
};

} // namespace framework
