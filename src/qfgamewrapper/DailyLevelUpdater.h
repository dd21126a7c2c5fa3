#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Stage.h"
#include "qfgamewrapper/DailyLevelFileLoader.h"
#include "qfgamewrapper/DailyLevelUpdaterUI.h"

#include <list>

namespace qfgamewrapper {

/// Fetches the game-data server's list of current files, and downloads those that differ from the stored
/// copies. Its screen is on the stage meanwhile.
class DailyLevelUpdater : private platform::Owner {
public:
    /// Starts at once. `onComplete` runs once: when all has ended, however it did, or when the player skips.
    DailyLevelUpdater(platform::Stage& stage, const std::string& gameName,
                      platform::Callback<void()> onComplete);

private:
    void onListLoaded(const platform::Response& list);
    void considerFile(const platform::XmlElement& file);
    void update();
    void finish();

    platform::Callback<void()> onComplete;
    std::string listAddress;
    platform::Ref<DailyLevelUpdaterUI> screen;
    std::list<DailyLevelFileLoader> loaders;
};

} // namespace qfgamewrapper
