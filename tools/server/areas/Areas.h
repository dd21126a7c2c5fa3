#pragma once

#include "server/Folder.h"
#include "server/Route.h"

// The server's table, area by area. What an area learns it keeps in memory, for as long as its routes live.
namespace server {

struct Sources {
    /// What content/site is baked into.
    std::string site;
    /// Holds a folder of files for each key; when empty, the site's "daily_level".
    std::string dailyLevels;
};

Routes allRoutes(const Sources& sources);

/// Statistics, subscriptions and install reports, the partner's included.
Routes gameDataRoutes();
Routes dailyLevelRoutes(const Folder& levels);
Routes deviceObjectRoutes(const Folder& site);
Routes coinsRoutes();
/// The networks' weights and order, and the selector of house adverts.
Routes advertRoutes(const Folder& site);
/// The more-games page, the news feeds and the site's plain files.
Routes pageRoutes(const Folder& site);

} // namespace server
