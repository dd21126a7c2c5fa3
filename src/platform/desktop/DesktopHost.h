#pragma once

#include "platform/Host.h"

#include <memory>

namespace platform {

/// Real windows and the real clock. Throws an `Error` when there is no display.
///
/// With a mouse, the wheel zooms and a drag with the right button pans. Escape is the back key. The app is
/// in the foreground while one of its windows has the focus. Closing the main window, SIGINT, SIGHUP and
/// SIGTERM deactivate it and then end it.
std::unique_ptr<Host> makeDesktopHost();

/// The folder of the running program.
std::string programDirectory();

/// Where the user's data of the app with that id belongs.
std::string defaultStorageFolder(const std::string& applicationId);

} // namespace platform
