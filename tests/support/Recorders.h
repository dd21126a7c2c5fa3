/*
 * Declares the sound and HTTP back-ends that write what the app does into lists owned by the
 * harness. They hold those lists by reference, so the lists must outlive them and the voices they
 * start.
 */
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/net/HttpTransport.h"
#include "support/Harness.h"

// The harness's back-ends for sound and HTTP.
namespace support {

class RecordingAudio final : public platform::AudioDevice {
public:
    explicit RecordingAudio(std::vector<PlayedSound>& sounds) : sounds(sounds) {}

    std::unique_ptr<platform::Voice> start(const platform::Ref<platform::Sound>& sound,
                                           const platform::PlayOptions& options) override;

private:
    std::vector<PlayedSound>& sounds;
};

class RecordingTransport final : public platform::HttpTransport {
public:
    struct Route {
        std::string prefix;
        // Returning nothing means that the request runs into its own timeout.
        Harness::Server server;
        double delayMs;
    };

    explicit RecordingTransport(std::vector<platform::Request>& requests) : requests(requests) {}

    // Searched anew at each request, and the last match holds, so a test can override an earlier
    // route by adding another.
    std::vector<Route> routes;

    std::unique_ptr<platform::Transfer> start(const platform::Request& request,
                                              platform::ResponseHandler onDone,
                                              platform::ProgressHandler onProgress) override;

private:
    std::vector<platform::Request>& requests;
};

} // namespace support
