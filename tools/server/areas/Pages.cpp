#include "server/areas/Areas.h"

namespace server {

using namespace platform;

namespace {

/// At "PLATFORM/GAME/", or "PLATFORM/GAME/DEVELOPER/".
Reply moreGames(const Folder& site, const Call& call) {
    const auto parts = split(call.rest, "/");
    if (parts.size() < 3 || !parts.back().empty())
        return Reply::notFound();
    return site.page("moregames/index.html",
                     {{"origin", call.origin}, {"platform", parts[0]}, {"game", parts[1]}});
}

/// At "PLATFORM/FEED". A feed without a page of its own gets the common one.
Reply newsFeed(const Folder& site, const Call& call) {
    const auto parts = split(call.rest, "/");
    if (parts.size() != 2)
        return Reply::notFound();
    const std::string own = "newsfeed/" + parts[1] + ".html";
    return site.page(site.read(own) ? own : "newsfeed/index.html",
                     {{"origin", call.origin}, {"platform", parts[0]}, {"feed", parts[1]}});
}

} // namespace

Routes pageRoutes(const Folder& site) {
    return {
        {"GET", "/moregames/v/2/*", std::bind_front(moreGames, site)},
        {"GET", "/gamedata/newsfeed/*", std::bind_front(newsFeed, site)},
        {"GET", "/web/*", [site](const Call& call) { return site.file(call.rest); }},
    };
}

} // namespace server
