/*
 * Passes text straight to the share extension, while a picture first becomes a JPEG file whose
 * path is handed over. Neither way reports back to the caller whether anything was shared.
 */
#include "qfgamewrapper/SharingManager.h"

#include "platform/Application.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/tracking/TrackingManager.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr int jpegQuality = 70;

// The `%3D` is an encoded equals sign, which keeps `utm_source=shareImage` together as the value
// of the one parameter `referrer`.
std::string storePage() {
    return Application::current().service("googlePlayStoreURL") + "/store/apps/details?id=air." +
           ALSettings::applicationId() + "&referrer=utm_source%3DshareImage";
}

} // namespace

SharingManager& SharingManager::getInstance() {
    return statics<SharingManager>();
}

void SharingManager::shareText(const std::string& title, const std::string& message) {
    getInstance().sheet.tryCall("shareText", {title, message});
}

void SharingManager::shareImage(const Picture& imageData, const std::string& title,
                                const std::string& message) {
    textDebug("SharingManager: shareImage title: " + title);
    // Counted before the file is written, so a share that then throws is in the figures too.
    TrackingManager::trackCustomEvent("shareImage");
    // One fixed name serves every share, so pictures do not pile up in the documents directory.
    const std::string path = joinPath(Storage::current().documentsDirectory(), "image_for_share.jpg");
    writeFile(path, imageData.encodeJpeg(jpegQuality));
    textDebug("SharingManager: file save complete.  Getting ready to share.");
    // The extension gets a path and not the pixels, so the file has to be complete before this
    // call.
    const auto shared =
        getInstance().sheet.tryCall("shareImage", {path, title, message + " Play for free - " + storePage()});
    if (!shared)
        trace("The share sheet is not available.");
    // What the sheet makes of it is not followed.
    textDebug("Share Complete.");
}

} // namespace qfgamewrapper
