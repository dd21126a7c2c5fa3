#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

class AppContext;

/// The catalogue of the maker's other games: a web page, or a packaged picture where the store allows no
/// links out. It starts when it is added to the stage, and is of no more use once removed.
class MoreGamesShim final : public platform::Container {
public:
    static constexpr int VERSION = 2;
    /// A page closes itself by a link to one of these, in any case.
    static constexpr std::string_view closeAddresses[] = {"http://close.invalid", "http://close.invalid/",
                                                          "quillfen://close"};

    /// An empty `newBaseUrl` stands for the context's.
    MoreGamesShim(const platform::Rect& rect, Command closeCmd, const AppContext& context,
                  const std::string& gameId, const std::string& newBaseUrl);

    void dispose();

private:
    void addStatusText(platform::Point anchor);
    void open();
    void showOfflinePage();
    void showOnlinePage();
    void onLoadComplete();
    void onLoadError();
    void onLocationChanging(platform::LocationEvent& change);
    void closeOnTap(platform::Node& target);

    Command closeCmd;
    const AppContext& context;
    const std::string remoteURL;
    platform::Ref<platform::WebView> webView;
    platform::Ref<platform::TextField> statusText;
    platform::Handle completion;
};

} // namespace qfgamewrapper
