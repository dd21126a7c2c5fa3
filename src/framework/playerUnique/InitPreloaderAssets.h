#pragma once

namespace framework {

/// Registers the loading screen's two pictures, and starts the external asset list if there is one.
class InitPreloaderAssets {
public:
    static void run();
};

} // namespace framework
