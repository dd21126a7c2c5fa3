/*
 * Starts each download when the one before has finished, and works out their joint progress. Both
 * `add` and `downloadedAsset` lead to `checkDownloadQueue`, which does nothing while a download is
 * running.
 */
#include "framework/core/AssetDownloadQueue.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"

namespace framework {

void AssetDownloadQueue::add(platform::Ref<AssetDownload> download) {
    ++queueLength;
    remoteAssetQueue.push_back(std::move(download));
    checkDownloadQueue();
}

double AssetDownloadQueue::fraction() const {
    if (queueLength == 0)
        return 1;
    // The running download has left the queue but is not finished, hence the 1 taken off. With 4
    // added and 2 waiting, 1 is finished; if the running one is half done, the result is (1 + 0.5)
    // / 4 = 0.375.
    const double finished = double(queueLength - remoteAssetQueue.size()) - 1;
    return (finished + GameState::get("assetDownloadPercent").toNumber()) / double(queueLength);
}

void AssetDownloadQueue::checkDownloadQueue() {
    if (downloading)
        return;
    if (remoteAssetQueue.empty()) {
        queueLength = 0;
    } else {
        downloading = std::move(remoteAssetQueue.front());
        remoteAssetQueue.pop_front();
        downloading->onFinish = {*this, [this](AssetDownload&) { downloadedAsset(); }};
        downloading->start();
        GameState::set("assetDownloadPercent", 0);
    }
    GameState::set("downloadingAssets", downloading != nullptr);
    AssetLibrary::updateDownloadedPercent();
}

void AssetDownloadQueue::downloadedAsset() {
    // Has to be cleared first, or the check would return at once and the queue would stand still.
    downloading = nullptr;
    checkDownloadQueue();
}

} // namespace framework
