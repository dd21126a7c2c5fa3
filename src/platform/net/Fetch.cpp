#include "platform/net/Fetch.h"

#include "platform/base/Ambient.h"
#include "platform/events/Callback.h"
#include "platform/events/Schedule.h"
#include "platform/net/HttpTransport.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <algorithm>

namespace platform {
namespace {

constinit Ambient<HttpTransport> ambient("HTTP transport");

constexpr int firstErrorStatus = 400;

std::size_t underWay = 0;

bool holdsControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\t'; });
}

/// Why the request must not be sent; empty when it may.
std::string objectionTo(const Request& request) {
    if (!isWebAddress(request.url) || holdsControlCharacter(request.url))
        return "not a web address";
    for (const auto& [name, value] : request.headers) {
        if (holdsControlCharacter(name + value) || contains(name, ":"))
            return "a header holds a character that it must not";
    }
    return {};
}

/// A load under way. It keeps itself alive until it ends.
class Loading final : public Binding {
public:
    static std::shared_ptr<Loading> begin(Owner& owner, ResponseHandler onDone, ProgressHandler onProgress) {
        auto loading = Binding::create<Loading>(owner);
        if (loading->active()) {
            ++underWay;
            loading->self = loading;
            loading->onDone = {owner, std::move(onDone)};
            loading->onProgress = {owner, std::move(onProgress)};
        }
        return loading;
    }

    void send(const Request& request) {
        if (std::string objection = objectionTo(request); !objection.empty())
            post(tasks, [this, error = std::move(objection)] { finish({.error = error}); });
        else if (active())
            transfer = HttpTransport::current().start(
                request, [this](const Response& response) { finish(response); },
                [this](std::size_t loaded, std::size_t total) { onProgress.notify(loaded, total); });
    }

    void read(const std::string& path) {
        post(tasks, [this, path] {
            Response response{.url = path};
            try {
                response.body = readFile(path);
                onProgress.notify(response.body.size(), response.body.size());
            } catch (const FileError& error) {
                response.error = error.what();
            }
            finish(response);
        });
    }

private:
    void finish(const Response& response) {
        const EventScope event;
        const auto handler = std::exchange(onDone, {});
        cancel();
        if (!response.ok() || response.status < firstErrorStatus)
            return handler.notifyOnce(response);

        Response refusal = response;
        refusal.error = "HTTP status " + std::to_string(response.status);
        handler.notifyOnce(refusal);
    }

    void release() override {
        tasks.cancelCallbacks();
        onDone = {};
        onProgress = {};
        transfer.reset();
        if (std::exchange(self, nullptr))
            --underWay;
    }

    std::shared_ptr<Loading> self;
    Callback<void(const Response&)> onDone;
    Callback<void(std::size_t, std::size_t)> onProgress;
    std::unique_ptr<Transfer> transfer;
    Owner tasks;
};

} // namespace

HttpTransport::HttpTransport() {
    ambient.enter(*this);
}

HttpTransport::~HttpTransport() {
    ambient.leave();
}

HttpTransport& HttpTransport::current() {
    return ambient.get();
}

Request Request::postForm(std::string url, const Fields& fields) {
    return {std::move(url), encodeFields(fields), {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

Request Request::postJson(std::string url, std::string json) {
    return {std::move(url), std::move(json), {{"Content-Type", "application/json"}}};
}

Handle fetch(Owner& owner, Request request, ResponseHandler onDone, ProgressHandler onProgress) {
    const auto loading = Loading::begin(owner, std::move(onDone), std::move(onProgress));
    loading->send(request);
    return Handle(loading);
}

std::size_t requestsUnderWay() {
    return underWay;
}

Handle load(Owner& owner, const std::string& address, ResponseHandler onDone, ProgressHandler onProgress) {
    if (isWebAddress(address))
        return fetch(owner, {address}, std::move(onDone), std::move(onProgress));
    const auto loading = Loading::begin(owner, std::move(onDone), std::move(onProgress));
    loading->read(address.starts_with(fileUrlPrefix) ? percentDecode(address.substr(fileUrlPrefix.size()))
                                                     : joinPath(Storage::current().appDirectory(), address));
    return Handle(loading);
}

} // namespace platform
