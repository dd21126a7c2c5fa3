#pragma once

#include "platform/storage/Files.h"
#include "qfgamewrapper/adservices/AdNetworkBase.h"
#include "qfgamewrapper/support/WrapperHarness.h"

#include <gmock/gmock.h>

namespace support {

using Texts = std::vector<std::string>;

/// The wrapper in a store, with a game-data server and analytics, for tests of adverts.
class AdvertApp : public WrapperHarness {
public:
    static constexpr auto api = "https://data.example/api/";
    static constexpr auto selector = "https://web.example/selector/ads/";

    /// `device` is a device file without its outer braces.
    explicit AdvertApp(Settings settings = {}, const std::string& device = {}, HarnessOptions options = {})
        : WrapperHarness(inStore(std::move(settings), std::move(options))) {
        scriptDevice(R"({"com.quillfen.flurry": {}})");
        scriptDevice('{' + device + '}');
    }

    /// Puts a baked file of the collection into this app.
    void packageBaked(const std::string& name) {
        package(name, platform::readFile(builtPath("apps/collection/" + name)));
    }

    void showAd() { probe.call("showAdvertisement", {"here"}); }
    bool hasVideo(const std::string& type = "replace") {
        return probe.call("isRewardedVideoAvailable", {type}).toBoolean();
    }
    /// Answers the opt-in as a game with its own does.
    void playVideo() { probe.call("customOptIn", {true}); }

    /// Of the extension "com.quillfen." + `network`.
    Texts sdkCalls(const std::string& network) const { return callsTo("com.quillfen." + network); }
    void sdkSays(const std::string& network, const std::string& code, const std::string& level = {}) {
        sendStatus("com.quillfen." + network, code, level);
    }

    /// The analytics events that begin with `prefix`.
    Texts recorded(std::string_view prefix) const {
        Texts names;
        for (const ExtensionCall& call : extensionCalls) {
            if (call.function == "logEvent" && call.arguments[0].textView().starts_with(prefix))
                names.push_back(call.arguments[0].toText());
        }
        return names;
    }

    long timesLogged(std::string_view part) const {
        return std::ranges::count_if(debugLog,
                                     [&](const std::string& line) { return platform::contains(line, part); });
    }
    long backups() const { return timesLogged("showing backup ad. provider count:"); }

    /// Starts the game and forgets the messages of its hand-over.
    void play() {
        startGame();
        takeMessages();
    }

private:
    static HarnessOptions inStore(Settings settings, HarnessOptions options) {
        options.settings = std::move(settings);
        options.settings.insert({{"ctx", "amazon"}, {"dso", "skip"}, {"flr", "key"}});
        options.services = {{"gameDataBaseURL", "https://data.example/"},
                            {"webBaseURL", "https://web.example/"},
                            {"appLovinSdkKey", "SECRET1"},
                            {"mobileCoreDeveloperHash", "SECRET2"},
                            {"mediaBrixManifestURL", "https://manifest.example/"}};
        return options;
    }
};

/// A network that notes what it is asked. Make it after `launch`, and keep it for the whole test.
class FakeNetwork final : public qfgamewrapper::AdNetworkBase {
public:
    FakeNetwork(std::string name, Texts& asked) : AdNetworkBase(std::move(name)), asked(asked) {
        offerInterstitials();
        offerRewardedVideo();
    }

    void showAd(const std::string& location) override {
        asked.push_back(networkName + '@' + location);
        if (!fills)
            interstitials().showBackupAd();
    }
    bool isRewardedVideoAvailable(const qfgamewrapper::RewardOffer&) override { return fills; }
    void showRewardedVideo() override { asked.push_back(networkName + " video"); }

    bool fills = true;

private:
    Texts& asked;
};

} // namespace support
