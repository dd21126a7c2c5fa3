#include "platform/Runtime.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/text/Fonts.h"

namespace platform {

Runtime::Runtime(Host& host, AppManifest manifest, const RuntimeOptions& options)
    : host(host), rootDomain(CodeDomain::create()), rootScope(*rootDomain), eventLoop(host.clock()),
      storage(options.appFolder, options.storageFolder), libraries(options.gameLibraryFolder),
      application(host, std::move(manifest)) {
    seedRandom(options.seed);
    try {
        loadPackagedFonts(options.fontFolder);
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
}

// Callbacks end first, so that nothing reacts to the rest. Nodes go before statics, which their destructors
// may use, and both before the facilities.
Runtime::~Runtime() {
    rootDomain->callbacks().cancelCallbacks();
    application.stage().removeChildren();
    host.closeWindows();
    rootDomain->close();
}

} // namespace platform
