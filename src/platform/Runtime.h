#pragma once

#include "platform/Application.h"
#include "platform/events/EventLoop.h"
#include "platform/extensions/Extensions.h"
#include "platform/modules/GameLibraries.h"
#include "platform/storage/Storage.h"

namespace platform {

struct RuntimeOptions {
    std::string appFolder;
    std::string storageFolder;
    std::string fontFolder;
    std::string gameLibraryFolder;
    std::uint64_t seed = 0;
};

/// Puts the facilities together for one run of an app, and takes them apart in the right order. The host,
/// the audio device and the HTTP transport are the caller's choice, and must outlive it.
class Runtime {
public:
    Runtime(Host& host, AppManifest manifest, const RuntimeOptions& options);
    ~Runtime();

    EventLoop& loop() { return eventLoop; }
    /// The domain of the program's own code; current whenever no module's is.
    CodeDomain& domain() { return *rootDomain; }

private:
    void returnIdleMemory();

    Host& host;
    std::shared_ptr<CodeDomain> rootDomain;
    CodeDomain::Scope rootScope;
    EventLoop eventLoop;
    Storage storage;
    Extensions extensions;
    GameLibraries libraries;
    Application application;
    double nextSweepMs = 0;
};

} // namespace platform
