#pragma once

#include "framework/externalAPIs/ExternalAPIBase.h"

namespace framework {

/// Carries out a command of "externalAPICall" through `QFGameAPI`; docs/menus.md lists them.
void runTabletCommand(const ExternalCommand& command);

} // namespace framework
