#include "bridges/wrappertools/UniqueID.h"

#include "platform/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <cmath>

namespace bridges {

using namespace platform;

namespace {

constexpr std::size_t shortestStoredId = 3;
constexpr std::size_t newIdLength = 128;

std::optional<std::string> hardwareAddress() {
    const auto interfaces = Application::current().networkInterfaces();
    for (const NetworkInterface& each : interfaces.value_or(std::vector<NetworkInterface>())) {
        if (each.active && each.parent.empty())
            return each.hardwareAddress;
    }
    return std::nullopt;
}

/// Below 2^32, with 21 bits of fraction. It ignores the seed, which two devices may share.
double unpredictableNumber() {
    return std::ldexp(static_cast<double>(systemEntropy() >> 11), -21);
}

std::string randomId() {
    std::string id;
    while (id.size() < newIdLength)
        id += replaceFirst(formatNumber(unpredictableNumber()), ".", "-");
    return id;
}

} // namespace

std::string getUniqueID() {
    if (const auto address = hardwareAddress())
        return *address;
    const std::string path = joinPath(Storage::current().filesDirectory(), ".uniqid");
    const std::string fresh = randomId();
    try {
        if (const Bytes stored = fileExists(path) ? readFile(path) : "";
            characterCount(stored) >= shortestStoredId)
            return stored;
        writeFile(path, fresh);
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
    return fresh;
}

} // namespace bridges
