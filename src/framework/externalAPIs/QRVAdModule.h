#pragma once

#include "framework/externalAPIs/Advert.h"

namespace framework {

/// The main class "QRVAds" of the publisher's ad module. Its movie has one container for each popup format,
/// named after it, with a child "btn_close". It reports the events that `ExternalQRVAdsAPI` names.
class QRVAdModule : public platform::Container {
public:
    static void registerClass(platform::ClassRegistry& classes);

    explicit QRVAdModule(platform::Ref<platform::Module> module);

    /// The area that popups are centred in.
    double componentWidth() const { return area.width; }
    double componentHeight() const { return area.height; }
    void setComponentSize(platform::Size size);

    /// Reports "api_ready" as a later event.
    void init(platform::Stage* displayRoot, std::string referrer, std::string gameId);
    /// Replaces any popup on show. It can be closed after `closableAfterMs`, and unless `closesAfterMs` is 0
    /// it closes by itself then.
    void showAdPopup(const std::string& format, double closableAfterMs, double closesAfterMs);

    /// What `init` was given.
    platform::Weak<platform::Stage> displayRoot;
    std::string referrer;
    std::string gameId;

    /// With the event's type.
    platform::Signal<std::string_view> reported;

private:
    platform::Ref<Advert> buildPopup(const std::string& format) const;
    void offerClosing(double closableAfterMs, double closesAfterMs);
    void layOut();
    void close();

    platform::Ref<platform::Module> module;
    platform::Size area;
    platform::Ref<Advert> popup;
};

} // namespace framework
