#pragma once

#include "bridges/wrappertools/PackageInfo.h"

namespace bridges {

/// The maker's own device services. Unless it says otherwise, an operation does nothing without the
/// extension and ignores a native call that fails.
class WrapperTools {
public:
    static constexpr auto extensionId = "com.tolvex.wrappertools";

    /// Empty without the extension; throws when the call fails.
    static std::string getLocaleCountry();
    /// A hash of the system's id for this device, or of `getUniqueID`: 17 characters.
    static std::string getDeviceID();
    /// The former name of `getDeviceID`.
    static std::string getAndroidID();
    /// The CRC-32 and the Adler-32 of the text, such as "352441C2-024D0127".
    static std::string hash(std::string_view text);

    static void logDebug(const std::string& tag, const std::string& message);
    static void logError(const std::string& tag, const std::string& message);
    static void makeToast(const std::string& text);
    static void launchNabiStore(const std::string& appId);

    static void initGameCircle();
    static void submitGameCircleScore(const std::string& scoreboardId, int score,
                                      const std::string& userData);
    static void showGameCircleScoreboard(const std::string& scoreboardId);
    static void setGameCircleAchievementProgress(const std::string& achievementId, double progress);
    static void showGameCircleAchievements();

    static void initPocketChange(const std::string& appId);
    static void initPocketChangeInTestMode(const std::string& appId);
    static void showPocketChangeRewards();
    static void showPocketChangeShop();

    static void initChartBoost(const std::string& appId, const std::string& appSignature);
    static void chartBoostShowInterstitial(const std::string& name = {});
    static void chartBoostShowMoreApps();

    static void initMouseEvents();
    // -1 without an answer, and 0 for one that is no number.
    static double getMouseX();
    static double getMouseY();

    // Absent without the extension. They throw when the call fails or gives no text.
    static std::optional<std::vector<PackageInfo>> getInstalledPackages();
    static std::optional<std::vector<std::string>> getInstalledPackageIDs();
    /// Leaves out the apps without a label.
    static std::optional<std::vector<std::string>> getInstalledPackageLabels();
};

} // namespace bridges
