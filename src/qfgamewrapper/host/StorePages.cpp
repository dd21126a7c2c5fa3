/*
 * Opens a store page for a package by trying the possible links in turn. With useMoreGames off,
 * the more-games page opens and no link is tried.
 */
#include "qfgamewrapper/host/StorePages.h"

#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/AppController.h"

namespace qfgamewrapper {

namespace {

// "com.a.b" becomes "air.com.a.b", and the link is the default address, that id and the referrer,
// in this order.
void openDefaultPage(const AppContext& context, std::string packageId) {
    // A full package id, "com.…", is published with this prefix.
    if (packageId.starts_with('c')) {
        textDebug("Adding air.");
        packageId.insert(0, "air.");
    }
    textDebug("Trying the default:" + context.defaultDirectLink + packageId);
    context.openLink(context.defaultDirectLink + packageId + AppContext::referrer());
}

} // namespace

void openStorePage(GameWrapper& host, const std::string& packageName) {
    host.log.withDebug("open app purchase with:" + packageName);
    const AppContext& context = host.context();
    if (!context.useMoreGames)
        return host.appController.showMoreGames();
    // A listed link wins; the default page is only for packages without one, and noDirectLink
    // leaves just the log line.
    if (context.openDirectLink(packageName))
        return;
    host.log.withDebug(unlistedPackageLine + packageName);
    if (context.defaultDirectLink != AppContext::noDirectLink)
        openDefaultPage(context, packageName);
}

} // namespace qfgamewrapper
