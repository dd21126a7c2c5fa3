#include "platform/base/Digest.h"
#include "server/areas/Areas.h"

#include <fmt/core.h>

namespace server {

using namespace platform;

namespace {

/// A key without a folder has no files.
Reply listing(const Folder& levels, const std::string& folder) {
    std::string rows;
    for (const std::string& name : levels.list(folder)) {
        const Bytes bytes = levels.read(folder + name).value_or("");
        rows += fmt::format("  <file name=\"{}\" md5=\"{}\" size=\"{}\"/>\n", escapeMarkup(name),
                            md5Hex(bytes), bytes.size());
    }
    return {"<files>\n" + rows + "</files>\n", "application/xml"};
}

} // namespace

Routes dailyLevelRoutes(const Folder& levels) {
    return {{"GET", "/gamedata/daily_level/*", [levels](const Call& call) {
                 return call.rest.ends_with('/') ? listing(levels, call.rest) : levels.file(call.rest);
             }}};
}

} // namespace server
