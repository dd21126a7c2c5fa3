#pragma once

#include "platform/base/Strings.h"
#include "platform/events/Binding.h"
#include "platform/net/Url.h"

#include <functional>
#include <optional>

namespace platform {

struct Request {
    static constexpr std::size_t defaultMaxBytes = 16 << 20;

    std::string url;
    /// With a body it is a POST, without one a GET.
    std::optional<Bytes> body;
    Fields headers;
    /// A larger reply fails the request.
    std::size_t maxBytes = defaultMaxBytes;
    /// So does a silence of this length.
    double timeoutMs = 30'000;

    static Request postForm(std::string url, const Fields& fields);
    static Request postJson(std::string url, std::string json);
};

struct Response {
    /// Why the request failed; empty when it did not. A status of 400 or above is a failure.
    std::string error;
    /// 0 for a file, and when no server answered.
    int status = 0;
    Bytes body;
    /// Where the reply came from, after any redirects.
    std::string url;
    /// Whether it failed because the server could not prove who it is.
    bool insecure = false;

    bool ok() const { return error.empty(); }
};

using ResponseHandler = std::function<void(const Response&)>;
/// `total` is 0 while it is not known.
using ProgressHandler = std::function<void(std::size_t loaded, std::size_t total)>;

/// Sends an http or https request; any other address fails, as does a header that holds a line break.
/// `onDone` runs exactly once, as a later event, unless the request is cancelled or its owner dies first.
Handle fetch(Owner& owner, Request request, ResponseHandler onDone = {}, ProgressHandler onProgress = {});

/// The same for a web address, a file URL or a path, which if relative starts at the app's folder. Addresses
/// that come from a server go to `fetch` instead, so that they cannot name a file.
Handle load(Owner& owner, const std::string& address, ResponseHandler onDone,
            ProgressHandler onProgress = {});

/// How many requests and loads have not ended yet.
std::size_t requestsUnderWay();

} // namespace platform
