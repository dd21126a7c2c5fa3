#pragma once

#include <string>
#include <vector>

namespace qfgamewrapper {

/// Which apps the device has, for games that promote the others.
class InstalledApps {
public:
    /// Also finds the id with "air." before it.
    bool isPackageInstalled(const std::string& gameId);
    /// For testing: counts as installed wherever the device gives no list.
    void addFakePackageId(const std::string& packageId) { internalPackageIds.push_back(packageId); }

    const std::vector<std::string>& getInstalledPackageIDs();
    /// Empty where the device gives none.
    static std::vector<std::string> getInstalledPackageLabels();

    /// Whether the next question reads the device's list again.
    bool checkForPackages = true;

private:
    void readDeviceList();

    std::vector<std::string> installedPackages;
    std::vector<std::string> internalPackageIds{"empty"};
};

} // namespace qfgamewrapper
