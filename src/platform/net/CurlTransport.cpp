#include "platform/base/NativeHandle.h"
#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "platform/net/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// A transfer looks at its socket often while bytes flow, and ever less often while none do.
constexpr double shortestPauseMs = 1;
constexpr double longestPauseMs = 50;
constexpr long maxRedirects = 5;

class CurlTransfer final : public Transfer, private Owner {
public:
    CurlTransfer(CURLM* multi, const Request& request, ResponseHandler onDone, ProgressHandler onProgress)
        : multi(multi), easy(curl_easy_init()), maxBytes(request.maxBytes), onDone(std::move(onDone)),
          onProgress(std::move(onProgress)) {
        describe(request);
        limit(request);
        curl_multi_add_handle(multi, easy.get());
        // The first step is taken at once, so that a report made as the app exits has a chance to leave.
        pump();
        pollLater();
    }

    ~CurlTransfer() override { curl_multi_remove_handle(multi, easy.get()); }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    void describe(const Request& request) {
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_URL, replaceAll(request.url, " ", "%20").c_str());
        set(CURLOPT_USERAGENT, "Wyrmhollow");
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        // To the library, "name;" is an empty header and "name:" none at all.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers)
            curl_slist_append(headers.get(), (value.empty() ? name + ';' : name + ": " + value).c_str());
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    void limit(const Request& request) {
        const long seconds = std::max(1, toInt(std::ceil(request.timeoutMs / 1000)));
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_PROTOCOLS_STR, schemeOf(request.url) == "https" ? "https" : "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not wait for a name lookup.
        set(CURLOPT_QUICK_EXIT, 1L);
        if (const char* authorities = std::getenv("SSL_CERT_FILE"))
            set(CURLOPT_CAINFO, authorities);
    }

    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        if (count > self.maxBytes - self.body.size())
            return 0;
        self.body.append(bytes, count);
        return count;
    }

    /// Moves all transfers on; each hears of its own result when it next polls.
    void pump() const {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            CurlTransfer* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            finished->result = message->data.result;
        }
    }

    void pollLater() {
        afterMs(*this, pauseMs, [this] { poll(); });
    }

    // Either handler may destroy the transfer, so each is called last, and on a copy.
    void poll() {
        pump();
        if (result)
            return ResponseHandler(onDone)(takeResponse());

        const bool progressed = std::exchange(reported, body.size()) != body.size();
        pauseMs = progressed ? shortestPauseMs : std::min(pauseMs * 1.25, longestPauseMs);
        pollLater();
        if (progressed)
            ProgressHandler{onProgress}(
                reported, std::max<curl_off_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)));
    }

    Response takeResponse() {
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
            return {.error = "the reply is too large"};
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(*result),
                    .insecure = result == CURLE_PEER_FAILED_VERIFICATION};
        return {{},
                static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                std::move(body),
                info<const char*>(CURLINFO_EFFECTIVE_URL)};
    }

    CURLM* multi;
    NativeHandle<curl_slist, curl_slist_free_all> headers;
    NativeHandle<CURL, curl_easy_cleanup> easy;
    std::size_t maxBytes;
    ResponseHandler onDone;
    ProgressHandler onProgress;
    Bytes body;
    std::size_t reported = 0;
    double pauseMs = shortestPauseMs;
    std::optional<CURLcode> result;
};

class CurlTransport final : public HttpTransport {
public:
    std::unique_ptr<Transfer> start(const Request& request, ResponseHandler onDone,
                                    ProgressHandler onProgress) override {
        // An app that stays offline never pays for setting the library up.
        if (!multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        return std::make_unique<CurlTransfer>(multi.get(), request, std::move(onDone), std::move(onProgress));
    }

private:
    NativeHandle<CURLM, curl_multi_cleanup> multi;
};

} // namespace

std::unique_ptr<HttpTransport> makeSystemHttpTransport() {
    return std::make_unique<CurlTransport>();
}

} // namespace platform
