#pragma once

#include "platform/display/Stage.h"
#include "platform/modules/ModuleLoader.h"

namespace qfgamewrapper {

class AppContext;

/// Holds one game module, beneath everything else on the stage. It is hidden until the host shows it.
class LocalLoader final : public platform::ModuleLoader {
public:
    /// Centres the loader, or has the stage stretch it, unless the setting "stg" has settled that.
    void placeOn(platform::Stage& stage, AppContext& context);
    /// Into a code domain of its own, except on iOS, which allows only the wrapper's.
    void load(const std::string& request, const AppContext& context);
};

} // namespace qfgamewrapper
