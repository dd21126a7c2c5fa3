/*
 * Fetches content and turns a failed response, or a `FileError` thrown while the content is used,
 * into a reported problem and a false result.
 */
#include "framework/core/Loading.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace framework {

using namespace platform;

bool tryUsingFile(const std::function<void()>& work) {
    // Only a `FileError` counts as a file that cannot be used; an exception of another type goes
    // on to the caller.
    try {
        work();
        return true;
    } catch (const FileError& error) {
        reportProblem(error.what());
        return false;
    }
}

void loadFile(Owner& owner, const std::string& address, std::function<void(const Bytes&)> use,
              std::function<void(bool)> onDone, ProgressHandler onProgress) {
    // The callback keeps its own copy of the address, since the response may arrive after the
    // caller's string has gone.
    auto arrived = [address, use = std::move(use), onDone = std::move(onDone)](const Response& response) {
        // The error of a file names that file already.
        if (!response.ok())
            reportProblem(isWebAddress(address) ? address + ": " + response.error : response.error);
        onDone(response.ok() && tryUsingFile([&] { use(response.body); }));
    };
    load(owner, address, std::move(arrived), std::move(onProgress));
}

bool isPackagedPath(std::string_view address) {
    return schemeOf(address).empty() && staysInsideFolder(address);
}

} // namespace framework
