#pragma once

#include "platform/modules/DynamicObject.h"
#include "qfgamewrapper/LogFunction.h"

namespace qfgamewrapper {

/// The wrapper's hold on a game's API class, which it knows only by the names of its members. Games built
/// with an older API lack some of them.
class ApiProxy final : public platform::Object {
public:
    static constexpr auto apiClassName = "com.quillfen.qfgameapi.QFGameAPI";

    /// `apiCallback` will get the game's commands as (command, game id, arguments).
    ApiProxy(platform::Ref<platform::DynamicObject> apiClass, platform::Value apiCallback);

    /// Writes what the game will want to read when it hears that the wrapper is ready.
    void introduce(const std::string& platformName, const platform::Ref<platform::DynamicObject>& wrapperAPI,
                   const LogFunction& log);
    void setPlatform(const std::string& platformName);
    /// The wrapper's half of the handshake.
    void tellGameAPIReady();
    void notifyGame(std::string_view event);
    void dispose();

    /// Absent when the API has no such flag.
    std::optional<bool> gameHandlesBackButton() const;

private:
    void configureButtons(const LogFunction& log);

    platform::Ref<platform::DynamicObject> apiClass;
    platform::Value apiCallback;
};

} // namespace qfgamewrapper
