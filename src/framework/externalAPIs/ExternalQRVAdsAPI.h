#pragma once

#include "framework/core/Referenced.h"
#include "platform/modules/ModuleLoader.h"

namespace framework {

class QRVAdModule;

/// Shows the publisher's advert popups over a game. It fetches the publisher's ad module from under
/// `qrvAdsBaseURL` and `qrvAdsFolder` of services.json, over a secure connection only, and uses it only when
/// its SHA-256 digest is `qrvAdsDigest`. A module has one instance; a second one does nothing.
class ExternalQRVAdsAPI : public platform::Container, private Referenced<ExternalQRVAdsAPI> {
public:
    static constexpr std::string_view version = "01";

    static constexpr std::string_view EVT_NETWORKING_ERROR = "networking_error";
    static constexpr std::string_view EVT_API_READY = "api_ready";
    static constexpr std::string_view EVT_AD_LOADED = "ad_loaded";
    static constexpr std::string_view EVT_AD_SHOWN = "ad_shown";
    static constexpr std::string_view EVT_AD_CLOSED = "ad_closed";
    static constexpr std::string_view EVT_AD_CLICKED = "ad_clicked";
    static constexpr std::string_view EVT_AD_LOADING_ERROR = "ad_loading_error";

    static constexpr const char* FORMAT_300x250 = "300x250";
    static constexpr const char* FORMAT_90x90 = "90x90";

    /// The instance goes on top of `parent`, if there is one. It and its ad module leave the display tree
    /// when the game module that made them does.
    static platform::Ref<ExternalQRVAdsAPI> create(platform::Container* parent, std::string gameID);

    /// Null while there is no instance.
    static ExternalQRVAdsAPI* api() { return REFERENCE(); }
    static bool apiLoaded() { return api() != nullptr; }

    /// "Loading", "Downloading", "Ready", "Failed" or "Disabled".
    std::string_view status() const;
    void disable();
    void enable();

    /// Does nothing unless the status is "Ready". The numbers are the ad module's; see `QRVAdModule`.
    void showAdPopup(const std::string& format = FORMAT_300x250, double firstNumber = 3000,
                     double secondNumber = 0);

    // Each runs before the listeners of its event.
    platform::Callback<void()> onNetworkingError;
    platform::Callback<void()> onApiReady;
    platform::Callback<void()> onAdLoaded;
    platform::Callback<void()> onAdShown;
    platform::Callback<void()> onAdClicked;
    platform::Callback<void()> onAdClosed;
    platform::Callback<void()> onAdLoadingError;

    /// The listeners of one of the event types above.
    platform::Signal<>& event(std::string_view type) { return events[std::string(type)]; }

private:
    enum class Status { Loading, Downloading, Ready, Failed, Disabled };

    void download();
    void verify(const std::string& address, const platform::Bytes& file);
    void fail(const std::string& address, std::string_view reason);
    void onLoadingComplete();
    void setupStage();
    void resizeStage();
    void attachAdModule();
    void forward(std::string_view type);

    Status state = Status::Loading;
    platform::Size displaySize{550, 400};
    std::string referrer;
    std::string gameId;
    platform::Ref<platform::ModuleLoader> loader;
    platform::Weak<QRVAdModule> adModule;
    platform::Handle resizing;
    std::map<std::string, platform::Signal<>> events;
};

} // namespace framework
