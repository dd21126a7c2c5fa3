#pragma once

#include "platform/net/Fetch.h"

#include <memory>

namespace platform {

/// A request under way. Destroying it, which its own handlers may do, abandons the request.
class Transfer {
public:
    virtual ~Transfer() = default;
};

/// The back-end of `fetch`. There is one at a time.
class HttpTransport {
public:
    HttpTransport();
    virtual ~HttpTransport();

    static HttpTransport& current();

    /// The handlers run as later events.
    virtual std::unique_ptr<Transfer> start(const Request& request, ResponseHandler onDone,
                                            ProgressHandler onProgress) = 0;
};

/// Speaks HTTP through libcurl, and verifies certificates against the system's authorities, or against those
/// in the file that the environment variable SSL_CERT_FILE names.
std::unique_ptr<HttpTransport> makeSystemHttpTransport();

} // namespace platform
