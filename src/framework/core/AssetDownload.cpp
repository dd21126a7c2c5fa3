/*
 * Fetches the bytes of one asset, lets the subclass decode them and registers the result.
 * `receive` takes the bytes, and `finish` records the outcome and tells the listener, while the
 * game variable `assetDownloadPercent` follows the progress.
 */
#include "framework/core/AssetDownload.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/Loading.h"

namespace framework {

using namespace platform;

namespace {

void showProgress(std::size_t loaded, std::size_t total) {
    // The full count is left to `receive`. This also keeps a total of zero from reaching the
    // division.
    if (loaded >= total)
        return;
    GameState::set("assetDownloadPercent", double(loaded) / double(total));
    AssetLibrary::updateDownloadedPercent();
}

} // namespace

void AssetDownload::start() {
    loadFile(
        *this, requestAddress(), [this](const Bytes& bytes) { receive(bytes); },
        [this](bool received) { finish(received); }, showProgress);
}

void AssetDownload::receive(const Bytes& bytes) {
    GameState::set("assetDownloadPercent", 1);
    content = decode(bytes);
    AssetLibrary::registerAsset(name, content);
}

void AssetDownload::finish(bool received) {
    complete = received;
    error = !received;
    onFinish(*this);
}

} // namespace framework
