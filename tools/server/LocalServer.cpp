#include "server/LocalServer.h"

#include "platform/base/Error.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {

using namespace platform;

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr auto everyPath = R"([\s\S]*)";
constexpr std::size_t maxRequestBytes = 1 << 20;

Reply dispatch(const Routes& routes, Call& call) try {
    for (const Route& route : routes) {
        const bool isOpen = route.path.ends_with('*');
        const std::string start = route.path.substr(0, route.path.size() - isOpen);
        if (route.method == call.method && (isOpen ? call.path.starts_with(start) : call.path == start)) {
            call.rest = call.path.substr(start.size());
            return route.answer(call);
        }
    }
    return Reply::notFound();
} catch (const std::exception& error) {
    return {.body = error.what(), .status = Reply::failureStatus};
}

/// The library's own choice would let a second server share the port, and take half of the requests.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

std::unique_ptr<httplib::Server> serverFor(const std::optional<Identity>& identity) {
    if (!identity)
        return std::make_unique<httplib::Server>();
    auto secure =
        std::make_unique<httplib::SSLServer>(identity->certificateFile.c_str(), identity->keyFile.c_str());
    if (!secure->is_valid())
        throw FileError(identity->certificateFile, "not a certificate that belongs to the key");
    return secure;
}

} // namespace

struct LocalServer::Listener {
    Listener(Routes table, Observer onCall, const std::optional<Identity>& identity)
        : routes(std::move(table)), observer(std::move(onCall)), secure(identity), http(serverFor(identity)) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        };
        http->Get(everyPath, handler).Post(everyPath, handler);
        // What the library turns down by itself has reached no route, and so has no content type.
        http->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(oneAtATime);
            if (!response.has_header("Content-Type"))
                observer(callFor(request), {.status = response.status});
        });
        http->set_socket_options(reuseAddressOnly).set_payload_max_length(maxRequestBytes);
        // A connection that is kept open would hold up stopping.
        http->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    }

    Call callFor(const httplib::Request& request) const {
        Call call{.method = request.method,
                  .path = request.path,
                  .fields = {request.params.begin(), request.params.end()},
                  .body = request.body,
                  .origin = origin};
        for (const auto& [name, value] : request.headers)
            call.headers[toLower(name)] = value;
        return call;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(oneAtATime);
        Call call = callFor(request);
        const Reply reply = dispatch(routes, call);
        observer(call, reply);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    void start(int port) {
        const int bound = port == anyFreePort                  ? http->bind_to_any_port(loopback)
                          : http->bind_to_port(loopback, port) ? port
                                                               : -1;
        if (bound < 0)
            throw Error("cannot listen at " + originOf(port));
        origin = secure ? replaceFirst(originOf(bound), "http", "https") : originOf(bound);
        thread = std::thread([this] { http->listen_after_bind(); });
        // Until it runs, it would ignore being stopped.
        while (!http->is_running())
            std::this_thread::yield();
    }

    Routes routes;
    Observer observer;
    std::string origin;
    std::mutex oneAtATime;
    bool secure;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
};

LocalServer::LocalServer(Routes routes, int port, Observer observer, const std::optional<Identity>& identity)
    : listener(std::make_unique<Listener>(std::move(routes), std::move(observer), identity)) {
    listener->start(port);
}

LocalServer::~LocalServer() {
    listener->http->stop();
    listener->thread.join();
}

std::string LocalServer::originOf(int port) {
    return fmt::format("http://{}:{}", loopback, port);
}

const std::string& LocalServer::origin() const {
    return listener->origin;
}

} // namespace server
