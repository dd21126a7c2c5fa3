#pragma once

#include "framework/core/AssetDownload.h"

#include <deque>

namespace framework {

/// Runs downloads one at a time, and keeps the game variables that tell how far they have come.
class AssetDownloadQueue : public platform::Owner {
public:
    void add(platform::Ref<AssetDownload> download);
    /// Of all downloads since the queue was last empty; 1 when it is.
    double fraction() const;

private:
    void checkDownloadQueue();
    void downloadedAsset();

    std::deque<platform::Ref<AssetDownload>> remoteAssetQueue;
    platform::Ref<AssetDownload> downloading;
    std::size_t queueLength = 0;
};

} // namespace framework
