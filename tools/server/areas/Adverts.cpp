#include "server/areas/Areas.h"

namespace server {

Routes advertRoutes(const Folder& site) {
    const auto selector = [site](const Call& call) {
        return site.page("ads/adverts.xml",
                         {{"origin", call.origin}, {"platform", call.field("d")}, {"game", call.field("g")}});
    };
    return {
        {"GET", "/gamedata/api/network", [site](const Call&) { return site.file("data/network.json"); }},
        {"GET", "/gamedata/api/getRewardedAdOrder",
         [site](const Call&) { return site.file("data/rewardedAdOrder.json"); }},
        {"GET", "/web/selector/ads/", selector},
    };
}

} // namespace server
