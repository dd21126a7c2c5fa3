/*
 * Fetches one listed file, checks its digest and writes it together with its side file.
 * startDownload() begins the request, onProgress() keeps the fraction current, and onDone() passes
 * the answer to store(), whose file errors are reported there and go no further. DailyLevelUpdater
 * uses storedTag() to decide whether a download is needed, then polls downloading() and
 * progress().
 */
#include "qfgamewrapper/DailyLevelFileLoader.h"

#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/storage/Files.h"
#include "qfgamewrapper/FileStorage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr auto sideFileEnding = ".md5";
constexpr double patienceMs = 12 * 60 * 60 * 1000;

} // namespace

std::string DailyLevelFileLoader::storedTag(const std::string& name) {
    try {
        return readFile(joinPath(FileStorage::getStorageDirectory(), name + sideFileEnding));
    } catch (const FileError&) {
        return {};
    }
}

Request DailyLevelFileLoader::patientRequest(std::string url) {
    return {.url = std::move(url), .maxBytes = maxFileBytes, .timeoutMs = patienceMs};
}

void DailyLevelFileLoader::startDownload(const std::string& address, const std::string& target) {
    if (downloading())
        return;
    // The random query keeps caches from answering.
    remotePath = address + "?" + formatNumber(randomUnit());
    localFile = target;
    request = fetch(
        *this, patientRequest(remotePath), [this](const Response& response) { onDone(response); },
        [this](std::size_t loaded, std::size_t total) { onProgress(loaded, total); });
}

void DailyLevelFileLoader::cancel() {
    // The member is emptied before the cancelling, so downloading() is already false by then.
    std::exchange(request, {}).cancel();
}

void DailyLevelFileLoader::onProgress(std::size_t loaded, std::size_t total) {
    // Without a total from the server the listed size serves: 50 bytes of a listed 200 give 0.25.
    // The cap covers a listed size that is too small, and with neither length the fraction stays.
    if (const double length = total > 0 ? double(total) : size; length > 0)
        fraction = std::min(1.0, double(loaded) / length);
}

void DailyLevelFileLoader::onDone(const Response& response) {
    // Cleared before storing, so a failed store also counts as ended.
    request = {};
    fraction = 1;
    try {
        store(response);
        stored = true;
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
}

void DailyLevelFileLoader::store(const Response& response) const {
    if (!response.ok())
        throw FileError(name, response.error);
    if (md5Hex(response.body) != toLower(md5))
        throw FileError(name, "the download does not have the listed digest");
    // In this order, an interruption leaves the old tag, and the file is fetched again.
    FileStorage::storeFile(localFile, response.body);
    // Written as listed, without lowering its case, because the updater compares this text exactly
    // with the list.
    FileStorage::storeFile(localFile + sideFileEnding, md5);
}

} // namespace qfgamewrapper
