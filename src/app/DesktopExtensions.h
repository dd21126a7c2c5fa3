#pragma once

#include "platform/extensions/Extensions.h"

namespace app {

/// Gives the desktop its two extensions: a device identifier that lasts as long as the storage folder, and a
/// device log that goes to standard error. Their other calls succeed without a value.
void installDesktopExtensions(platform::Extensions& extensions);

} // namespace app
