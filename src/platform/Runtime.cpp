#include "platform/Runtime.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/text/Fonts.h"

#include <malloc.h>

namespace platform {
namespace {

constexpr double sweepIntervalMs = 1500;

} // namespace

Runtime::Runtime(Host& host, AppManifest manifest, const RuntimeOptions& options)
    : host(host), rootDomain(CodeDomain::create()), rootScope(*rootDomain), eventLoop(host.clock()),
      storage(options.appFolder, options.storageFolder), libraries(options.gameLibraryFolder),
      application(host, std::move(manifest)) {
    seedRandom(options.seed);
    eventLoop.frameEnded.connect(rootDomain->callbacks(), [this] { returnIdleMemory(); });
    try {
        loadPackagedFonts(options.fontFolder);
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
}

void Runtime::returnIdleMemory() {
    if (eventLoop.clock().nowMs() < nextSweepMs)
        return;
    nextSweepMs = eventLoop.clock().nowMs() + sweepIntervalMs;
    Picture::releaseIdlePixels();
    // Left alone, the allocator would keep the room of every picture that has ever been freed.
    malloc_trim(0);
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
