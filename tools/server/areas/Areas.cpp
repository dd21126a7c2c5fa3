#include "server/areas/Areas.h"

namespace server {

Routes allRoutes(const Sources& sources) {
    const Folder site(sources.site);
    const Folder levels(sources.dailyLevels.empty() ? sources.site + "/daily_level" : sources.dailyLevels);
    Routes all;
    for (const Routes& area : {gameDataRoutes(), dailyLevelRoutes(levels), deviceObjectRoutes(site),
                               coinsRoutes(), advertRoutes(site), pageRoutes(site)})
        all.insert(all.end(), area.begin(), area.end());
    return all;
}

} // namespace server
