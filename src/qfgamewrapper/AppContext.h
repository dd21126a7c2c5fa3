#pragma once

#include "platform/events/Object.h"
#include "qfgamewrapper/AppPurchasePageLinks.h"
#include "qfgamewrapper/PlatformType.h"
#include "qfgamewrapper/urlHandlers/IURLHandler.h"

namespace qfgamewrapper {

/// Everything that differs between the stores. There is one for the whole run.
class AppContext final : public platform::Object {
public:
    /// The `defaultDirectLink` of a store that has none.
    static constexpr auto noDirectLink = "NA";

    /// What a factory chooses.
    struct Profile {
        PlatformType platform;
        std::string defaultDirectLink = noDirectLink;
        /// Null for the standard one.
        std::unique_ptr<IURLHandler> urlHandler;
        bool useMoreGames = true;
        bool testing = false;
        bool addsReferrer = false;
    };

    /// The context that the setting "ctx" names; the desktop's for any other value.
    static platform::Ref<AppContext> fromSettings();

    static platform::Ref<AppContext> desktopContext();
    static platform::Ref<AppContext> nookContext();
    static platform::Ref<AppContext> amazonContext();
    static platform::Ref<AppContext> appWorldContext();
    static platform::Ref<AppContext> nabiContext();
    static platform::Ref<AppContext> arkContext();
    static platform::Ref<AppContext> mobil8Context();
    static platform::Ref<AppContext> operaContext();
    static platform::Ref<AppContext> mobirooContext();
    static platform::Ref<AppContext> meepContext();
    static platform::Ref<AppContext> tstoreContext();
    static platform::Ref<AppContext> synapsyContext();
    static platform::Ref<AppContext> googlePlayContext();
    static platform::Ref<AppContext> snappCloudContext();
    static platform::Ref<AppContext> iOSContext();
    static platform::Ref<AppContext> samsungContext();

    explicit AppContext(Profile profile);

    std::string getPlatformName() const { return platformToString(platform); }

    /// Opens a link through `urlHandler`.
    void openLink(std::string_view link) const { urlHandler->handleURL(SimpleURL::parseString(link)); }
    /// Opens the first of `directLinks` for that package; false when there is none.
    bool openDirectLink(const std::string& packageName) const;
    /// The end of a store link that tells the store which app sent the player.
    static std::string referrer();

    const PlatformType platform;
    const std::unique_ptr<IURLHandler> urlHandler;
    /// Followed by a package id, it gives the store page of an app that `directLinks` lacks.
    const std::string defaultDirectLink;
    /// False where the store allows no links out: the more-games page and house adverts are then packaged.
    const bool useMoreGames;
    /// The desktop context, with its testing console.
    const bool testing;

    /// Empty until directLinks.xml has loaded.
    std::vector<AppPurchasePageLinks> directLinks;
    std::string moreGamesBaseURL;
    std::optional<std::string> developer;
    /// The advert selector, and the packaged feed that stands in for it.
    std::string inGameAdURL;
    std::string localAdURL;
    /// How far the game or the launcher was last moved down to centre it.
    int yOffset = 0;
    bool wrapperTapToResume = false;
    bool skipSplash = false;

private:
    void remainingSetup();
    void readDirectLinks(const std::string& document);

    const bool addsReferrer;
};

} // namespace qfgamewrapper
