#pragma once

#include "platform/net/Fetch.h"

namespace qfgamewrapper {

/// Downloads one file of the daily-level list into the storage directory. Beside it goes a side file, named
/// as it is with ".md5" added, that holds its digest.
class DailyLevelFileLoader : private platform::Owner {
public:
    DailyLevelFileLoader(std::string name, std::string md5, int size)
        : name(std::move(name)), md5(std::move(md5)), size(size) {}

    /// The digest in the side file of `name`; empty without one.
    static std::string storedTag(const std::string& name);
    /// A request that waits as long as the player cares to.
    static platform::Request patientRequest(std::string url);

    /// `target` is a name in the storage directory. The old copy stays unless all of the new one has
    /// arrived, matches `md5` and has been written.
    void startDownload(const std::string& address, const std::string& target);
    void cancel();

    bool downloading() const { return request.active(); }
    bool complete() const { return stored; }
    /// From 0 to 1. A failed download counts as 1.
    double progress() const { return fraction; }

    const std::string name;
    const std::string md5;
    /// In bytes, as listed.
    const int size;

private:
    void onProgress(std::size_t loaded, std::size_t total);
    void onDone(const platform::Response& response);
    void store(const platform::Response& response) const;

    std::string remotePath;
    std::string localFile;
    platform::Handle request;
    bool stored = false;
    double fraction = 0;
};

} // namespace qfgamewrapper
