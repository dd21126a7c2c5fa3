/*
 * Sends real requests to a small HTTP server that runs on a thread of its own inside the test
 * process. The fixture registers the routes, starts listening, and then waits for each answer by
 * running the harness until the callback has stored it. Checked are successful exchanges, the
 * reasons given for failures, silence after cancelling, and certificates. The last test needs no
 * server and checks which links are passed on to the system.
 */
#include "support/Certificate.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace platform {
namespace {

using testing::HasSubstr;

/// Serves on loopback for as long as it lives.
class Listening {
public:
    // The members are initialised in the order they are declared, so the port is bound before the
    // thread begins to listen on it.
    explicit Listening(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        // Without this wait a short test could send a request or stop the server before it is
        // running.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Listening() {
        // Stopping makes the listening call return so that the thread can be joined; destroying a
        // thread that is still joinable would end the process.
        server.stop();
        thread.join();
    }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::thread thread;
};

struct Fetch : testing::Test {
    // The order matters at the end: the harness goes first, then the listener stops its thread,
    // and only then is the server that thread uses destroyed.
    httplib::Server server;
    std::optional<Listening> local;
    support::Harness harness{{.realNetwork = true}};

    Fetch() {
        // One request per connection, so no idle connection keeps a server thread waiting at
        // shutdown.
        server.set_keep_alive_max_count(1);
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.body = request.get_header_value("Content-Type") +
                         (request.has_header("Empty") ? " empty " : " ") + request.body;
        });
        server.Get("/big", [](const auto&, httplib::Response& reply) { reply.body.assign(100'000, 'x'); });
        // Sent in chunks, so no length is announced and a limit has to count what arrives. The
        // stream breaks off at 10 MB, which lets a test finish even if the limit does not work.
        server.Get("/endless", [](const auto&, httplib::Response& reply) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                return offset < 10'000'000 && sink.write(std::string(1000, 'x').data(), 1000);
            });
        });
        server.Get("/go", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_redirect(request.get_param_value("to"));
        });
        // Only now, with the routes complete, does another thread begin to read them.
        local.emplace(server);
    }

    Response send(Request request, ProgressHandler onProgress = {}) {
        std::optional<Response> response;
        fetch(
            harness.owner(), std::move(request), [&](const Response& reply) { response = reply; },
            std::move(onProgress));
        // The callback must not run inside fetch itself, not even for a request that is refused at
        // once.
        EXPECT_FALSE(response);
        EXPECT_TRUE(harness.runUntil([&] { return response.has_value(); }));
        // If no answer came in time, the failed check above is followed by an empty response
        // instead of a read from an empty optional.
        return response.value_or(Response{});
    }
};

TEST_F(Fetch, SpeaksHttp) {
    Request post = Request::postForm(local->url("/echo"), {{"a", "1 2"}});
    post.headers.emplace_back("Empty", "");
    // The space becomes %20, so "1 2" reads 1%202. The header without a value may or may not
    // arrive.
    EXPECT_THAT(send(post).body, testing::MatchesRegex("application/x-www-form-urlencoded (empty )?a=1%202"));

    const Response redirected = send({local->url("/go?to=/big")});
    EXPECT_EQ(redirected.body.size(), 100'000u);
    EXPECT_EQ(redirected.url, local->url("/big"));
}

TEST_F(Fetch, FailuresGiveTheirReason) {
    // The file address appears twice because a redirect to it and a direct request are refused at
    // different points and with different reasons. The line break in the header value would
    // otherwise begin a header of its own.
    const std::pair<Request, const char*> cases[] = {
        {{local->url("/missing")}, "404"},
        {{.url = local->url("/big"), .maxBytes = 5000}, "too large"},
        {{.url = local->url("/endless"), .maxBytes = 5000}, "too large"},
        {{local->url("/go?to=file:///etc/passwd")}, "protocol"},
        {{"file:///etc/passwd"}, "not a web address"},
        {{"/etc/passwd"}, "not a web address"},
        {{.url = local->url("/big"), .headers = {{"id", "x\r\nInjected: 1"}}}, "header"},
        {{"http://127.0.0.1:1/"}, "connect"},
    };
    for (const auto& [request, reason] : cases)
        EXPECT_THAT(send(request).error, HasSubstr(reason)) << request.url;
}

TEST_F(Fetch, ACancelledOrOrphanedRequestNeverCallsBack) {
    fetch(harness.owner(), {local->url("/big")}, [](const Response&) { FAIL(); }).cancel();
    {
        Owner shortLived;
        load(shortLived, local->url("/big"), [](const Response&) { FAIL(); });
        load(shortLived, "local file", [](const Response&) { FAIL(); });
    }
    // Declared before the assignment because the progress callback, which cancels the request from
    // within, refers to it.
    Handle endless;
    endless = fetch(
        harness.owner(), {local->url("/endless")}, [](const Response&) { FAIL(); },
        [&](auto...) { endless.cancel(); });
    // The wait also gives the requests above time to call back if cancelling or losing their owner
    // had not silenced them.
    EXPECT_TRUE(harness.runUntil([&] { return !endless.active(); }));
    EXPECT_EQ(harness.taskCount(), 0u);
}

TEST_F(Fetch, CertificatesAreVerified) {
    const support::Certificate certificate;
    httplib::SSLServer secure(certificate.file().c_str(), certificate.keyFile().c_str());
    secure.set_keep_alive_max_count(1);
    secure.Get("/", [](const auto&, httplib::Response& reply) { reply.body = "trusted"; });
    secure.Get("/down",
               [&](const auto&, httplib::Response& reply) { reply.set_redirect(local->url("/big")); });
    // Declared after the server, and therefore stopped before the server is destroyed.
    const Listening listening(secure);

    const Response untrusted = send({listening.url("/", "https")});
    EXPECT_THAT(untrusted.error, HasSubstr("certificate"));
    EXPECT_TRUE(untrusted.insecure);
    // Only the trust changes between the two identical requests, so the first refusal was due to
    // the certificate alone.
    certificate.trust();
    EXPECT_EQ(send({listening.url("/", "https")}).body, "trusted");
    // Encryption must not be lost on the way: this redirect leads from https to plain http.
    EXPECT_FALSE(send({listening.url("/down", "https")}).ok());
}

TEST(Links, OnlyRealLinksReachTheSystem) {
    support::Harness harness;
    for (const char* link :
         {"market://details?id=a;b", "--help", "/bin/sh", "FILE:///bin/sh", "mailto:a@example.com"})
        Application::current().openUrl(link);
    // The semicolon passes through unchanged, and a scheme in capitals is still recognised as a
    // file address. Each of the three refused links reports a problem.
    EXPECT_THAT(harness.openedUrls, testing::ElementsAre("market://details?id=a;b", "mailto:a@example.com"));
    EXPECT_EQ(harness.takeProblems().size(), 3u);
}

} // namespace
} // namespace platform
