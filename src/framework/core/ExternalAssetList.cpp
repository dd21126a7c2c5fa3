/*
 * Fetches an XML list, writes its settings to the game variables and starts a download for each
 * image and sound entry that may be fetched. The variables must come first, because the folder put
 * before each source is cut from `imageListLocation`, a game variable that the list may set. An
 * entry that is refused is reported, and the loop goes on with the next.
 */
#include "framework/core/ExternalAssetList.h"

#include "framework/GameState.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/Loading.h"
#include "platform/base/Log.h"

namespace framework {

using namespace platform;

namespace {

// Keeps everything up to and including the last slash, so "art/set1/list.xml" gives "art/set1/".
std::string sourceFolder() {
    const Value location = GameState::get("imageListLocation");
    const std::string_view address = location.textView();
    const std::size_t slash = address.rfind('/');
    return std::string(slash == address.npos ? "" : address.substr(0, slash + 1));
}

/// A server must not make the game read just any file of the device.
bool mayName(const std::string& listAddress, const std::string& source) {
    return !isWebAddress(listAddress) || isWebAddress(source) || isPackagedPath(source);
}

} // namespace

void ExternalAssetList::load(const std::string& address) {
    GameState::set("externalAssetDownloadPercent", 0);
    GameState::set("gameUsesExternalAssets", true);
    // The last callback ignores its argument, so the percentage is updated after a failed list
    // too.
    loadFile(
        CodeDomain::current().callbacks(), address,
        [address](const Bytes& bytes) { read(XmlElement::parse(bytes, address), address); },
        [](bool) { AssetLibrary::updateDownloadedPercent(); });
}

void ExternalAssetList::read(const XmlElement& list, const std::string& address) {
    GameState::setAll(list);
    const std::string base = sourceFolder();
    for (const auto& [kind, download] : {std::pair("image", &AssetLibrary::downloadImage),
                                         std::pair("sound", &AssetLibrary::downloadSound)}) {
        for (const XmlElement& entry : list.children(kind)) {
            // The check below must see the joined address, since the folder in front can turn a
            // bare file name into a web address.
            const std::string source = base + entry.attribute("source");
            if (mayName(address, source))
                download(entry.attribute("name"), source);
            else
                reportProblem(source + ": a list from a server cannot name a file outside the app");
        }
    }
}

} // namespace framework
