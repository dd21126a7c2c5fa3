#pragma once

#include "platform/display/Stage.h"
#include "platform/modules/ModuleLoader.h"
#include "qfgamewrapper/launcher/LauncherAdverts.h"
#include "qfgamewrapper/launcher/NewsFeed.h"
#include "qfgamewrapper/launcher/PlayerNameField.h"

namespace qfgamewrapper {

class MultiAppController;

/// The launcher movie, "combopicker". The names of its children say what they are: a kind, an action and an
/// argument, separated by "_". docs/wrapper.md lists them.
class Launcher final : public platform::ModuleLoader {
public:
    explicit Launcher(MultiAppController& controller);

    /// Loads the movie, or its updated copy, fits it to the stage and brings its children to life.
    void open();

    /// Changes to the movie's child "page_" + `page`. Without such a child the present page stays.
    void showPageNumber(const std::string& page);

    /// The stage's scale mode when the movie had loaded, which games may have changed since.
    platform::ScaleMode scaleMode() const { return recordedScaleMode; }

    LauncherAdverts adverts;
    NewsFeed newsFeed;

private:
    void onLoaded();
    void fitToStage();

    void parseChildren(platform::Container& container);
    void parseChild(platform::Node& child);
    void parseContent(platform::Node& slot, const std::vector<std::string>& parts);

    MultiAppController& controller;
    PlayerNameField playerName;
    platform::Weak<platform::Container> currentPage;
    platform::ScaleMode recordedScaleMode = platform::ScaleMode::ShowAll;
};

} // namespace qfgamewrapper
