/*
 * Records sounds and requests instead of passing them to a device or socket. A started sound adds
 * an entry to the list, and its voice keeps that entry up to date. A request is noted, matched to
 * a route and answered by timers, so replies come only as the loop runs.
 */
#include "support/Recorders.h"

namespace support {

using namespace platform;

namespace {

class RecordedVoice final : public Voice {
public:
    // `index` is read before the entry is added, so it is the new entry's place: with three sounds
    // listed, it is 3.
    RecordedVoice(std::vector<PlayedSound>& sounds, const PlayedSound& played)
        : sounds(sounds), index(sounds.size()), played(played) {
        sounds.push_back(played);
    }
    ~RecordedVoice() override { record().playing = false; }

    void setGain(double gain) override { record().gain = gain; }
    void feed() override {}
    bool drained() const override { return true; }

private:
    /// The test may have cleared the list.
    PlayedSound& record() {
        // After clearing, the index may be past the end or belong to another sound, so name and
        // time are compared too. If they differ, changes go to the voice's own copy.
        const bool listed =
            index < sounds.size() && sounds[index].name == played.name && sounds[index].atMs == played.atMs;
        return listed ? sounds[index] : played;
    }

    std::vector<PlayedSound>& sounds;
    std::size_t index;
    PlayedSound played;
};

// The transfer handed to the caller is also the owner of the timers that complete it.
struct ScheduledReply final : Transfer, Owner {};

Response delivered(Response response, const Request& request) {
    if (response.body.size() > request.maxBytes)
        return {.error = "the reply is too large"};
    // A test's server may fill in just the body; such a reply counts as status 200 and takes the
    // request's address.
    if (response.ok() && response.status == 0)
        response.status = 200;
    if (response.url.empty())
        response.url = request.url;
    return response;
}

} // namespace

std::unique_ptr<Voice> RecordingAudio::start(const Ref<Sound>& sound, const PlayOptions& options) {
    return std::make_unique<RecordedVoice>(
        sounds, PlayedSound{sound->name(), nowMs(), options.startMs, options.plays, options.volume});
}

std::unique_ptr<Transfer> RecordingTransport::start(const Request& request, ResponseHandler onDone,
                                                    ProgressHandler onProgress) {
    requests.push_back(request);
    Route route{"", [](const Request&) { return Response{.error = "the connection was refused"}; }, 10};
    // Later routes win, so the loop does not stop at a match. The route is copied, so a server
    // that adds routes while answering does no harm to this one.
    for (const Route& each : routes) {
        if (request.url.starts_with(each.prefix))
            route = each;
    }

    auto reply = std::make_unique<ScheduledReply>();
    // The server is asked at once; only the delivery waits.
    const std::optional<Response> answer = route.server(request);
    if (!answer) {
        afterMs(*reply, request.timeoutMs, [=] { onDone({.error = "the server does not answer"}); });
        return reply;
    }
    const Response response = delivered(*answer, request);
    // With 1000 bytes and a delay of 10 ms, 500 of 1000 are reported after 5 ms and the reply
    // follows after 10. An empty body reports no progress.
    if (const std::size_t size = response.body.size(); size > 0)
        afterMs(*reply, route.delayMs / 2, [=] { onProgress(size / 2, size); });
    afterMs(*reply, route.delayMs, [=] { onDone(response); });
    return reply;
}

} // namespace support
