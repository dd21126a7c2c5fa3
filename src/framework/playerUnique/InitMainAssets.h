#pragma once

namespace framework {

/// Registers the module file's own pictures, clips and sounds. It runs before the shared packages load, so
/// these hide the packages' assets of the same names.
class InitMainAssets {
public:
    static void run();
};

} // namespace framework
