/*
 * Answers whether an app is on the device from a cached list of package ids. The list is read on
 * the first question and again whenever checkForPackages has been set. If the device gives
 * nothing, the internal list answers instead.
 */
#include "qfgamewrapper/host/InstalledApps.h"

#include "bridges/wrappertools/WrapperTools.h"
#include "qfgamewrapper/DebugLog.h"

#include <algorithm>
#include <utility>

namespace qfgamewrapper {

using bridges::WrapperTools;

namespace {

using Texts = std::vector<std::string>;

// One app was published under a misspelt id, and games ask for the right one.
constexpr auto misspeltPackageId = "air.com.quillfen.lanternfal";
constexpr auto correctedPackageId = "air.com.quillfen.lanternfall";

bool holds(const Texts& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// No value, an empty list and a thrown std::exception all come out as an empty list, so callers
// have one failure case to handle.
Texts readOrEmpty(std::optional<Texts> (*read)()) {
    try {
        return read().value_or(Texts());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

bool InstalledApps::isPackageInstalled(const std::string& gameId) {
    textDebug("Looking for package:" + gameId);
    const Texts& ids = getInstalledPackageIDs();
    // "com.a.b" is found as "com.a.b" or as "air.com.a.b".
    const bool found = holds(ids, gameId) || holds(ids, "air." + gameId);
    textDebug(found ? "found it" : "not found");
    return found;
}

const Texts& InstalledApps::getInstalledPackageIDs() {
    // The flag is cleared before reading, so a failed read is not repeated until someone sets it
    // again.
    if (std::exchange(checkForPackages, false))
        readDeviceList();
    return installedPackages.empty() ? internalPackageIds : installedPackages;
}

Texts InstalledApps::getInstalledPackageLabels() {
    return readOrEmpty(WrapperTools::getInstalledPackageLabels);
}

void InstalledApps::readDeviceList() {
    installedPackages = readOrEmpty(WrapperTools::getInstalledPackageIDs);
    if (installedPackages.empty())
        textDebug("error getting package");
    else if (holds(installedPackages, misspeltPackageId))
        installedPackages.emplace_back(correctedPackageId);
}

} // namespace qfgamewrapper
